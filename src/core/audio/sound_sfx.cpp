/*
 * Turns a sound index into a clip name and hands that to `Sounds`. `Clips` holds the one table,
 * and both ways of playing look the index up there first, so an index that is not in it ends
 * quietly before the engine is called. The delayed form only postpones `PlayCap`, and so follows
 * the same rules.
 */
#include "core/audio/sound_sfx.h"

#include <map>

#include "core/util/execute_utility.h"

namespace SoundSFX {

// The table is a local static: it is built on the first call and shared by reference afterwards,
// so it is ready even for a caller that runs during static initialisation.
const std::map<SFXIndex, std::string>& Clips() {
  using enum SFXIndex;
  // Keys must be unique, as a map keeps just one of two entries with the same key. Clip names may
  // repeat, as they do for the goal entries.
  static const std::map<SFXIndex, std::string> clips = {
      {Combo_1, "vk_sfx_block_combo_1"},
      {Combo_2, "vk_sfx_block_combo_2"},
      {Combo_3, "vk_sfx_block_combo_3"},
      {Combo_4, "vk_sfx_block_combo_4"},
      {Combo_5, "vk_sfx_block_combo_5"},
      {Combo_6, "vk_sfx_block_combo_6"},
      {Combo_7, "vk_sfx_block_combo_7"},
      {Combo_8, "vk_sfx_block_combo_8"},
      {Combo_9, "QX_ingame_sfx_combo_09"},
      {Combo_10, "QX_ingame_sfx_combo_10"},
      {Shuffle, "QX_ingame_sfx_shuffle"},
      {SlidePopupShow, "QX_lobby_sfx_slide_show"},
      {SlidePopupHide, "QX_lobby_sfx_slide_hide"},
      {ZoomPopupShow, "QX_lobby_sfx_zoom_show"},
      {ZoomPopupHide, "QX_lobby_sfx_zoom_hide"},
      {GameClearPopupStar1, "QX_ingame_sfx_star_1"},
      {GameClearPopupStar2, "QX_ingame_sfx_star_2"},
      {GameClearPopupStar3, "QX_ingame_sfx_star_3"},
      {GameClearPopupScoreCountEnd, "QX_ingame_sfx_score_end"},
      {GameClearPopupScoreCountLoop, "QX_ingame_sfx_score_loop"},
      {BlockRemove, "QX_ingame_sfx_block_clear"},
      {BlockDrop, "QX_ingame_sfx_block_move"},
      {BlockMismatch, "QX_ingame_sfx_block_missmatch"},
      {SweetFestivalFireworks, "QX_ingame_sfx_SF"},
      {GameFailPopup, "QX_ingame_bgm_gameover"},
      {GameItemButtonClickHammer, "QX_ingame_item_mh"},
      {GameItemButtonClickCandyBomb, "QX_ingame_item_cb"},
      {GameItemUseHammer, "QX_ingame_item_hammer"},
      {GameItemUseCandyBomb, "QX_ingame_item_cb_used"},
      {RescueBlockRemove, "QX_ingame_obj_ginger_S"},
      {GingerManRemove, "QX_ingame_obj_ginger_L"},
      {Fusion, "QX_ingame_sfx_fusion"},
      {HVBombRemoveRand1of2, "QX_ingame_sfx_14_1"},
      {HVBombRemoveRand2of2, "QX_ingame_sfx_14_2"},
      {RainbowBombDamagedBlock, "QX_ingame_sfx_15_boom"},
      {RainbowBombThrowEffect, "QX_ingame_sfx_15_firework"},
      {RainbowBombEnd, "QX_ingame_sfx_15_end"},
      {RainbowBombLoop, "QX_ingame_sfx_15_loop"},
      {RainbowBombStart, "QX_ingame_sfx_15_start"},
      {CandyBombStart, "QX_ingame_sfx_22_start"},
      {CandyBombRemove, "QX_ingame_sfx_22_end"},
      {CandyBombRollingLoop, "QX_ingame_sfx_22_loop"},
      {CandyBombCandyBombMixRollingEnd, "QX_ingame_sfx_2222_end"},
      {CandyBombCandyBombMixRollingLoop, "QX_ingame_sfx_2222_loop"},
      {SimpleBombRemove, "QX_ingame_sfx_33"},
      {SimpleSimpleBombMix, "QX_ingame_sfx_3333"},
      {HVBombSimpleBombMix, "QX_ingame_sfx_4133"},
      {HVBombMix, "QX_ingame_sfx_4141"},
      {RainbowRainbowBombMix, "QX_ingame_sfx_5151"},
      {ClickBlock, "QX_ingame_sfx_click"},
      {BlockSwap, "QX_ingame_sfx_move"},
      {Collect, "QX_ingame_obj_collect"},
      {CollectFly, "QX_ingame_obj_mission_fly"},
      {CollectGet, "QX_ingame_obj_mission_get"},
      {ChocolateJailRemove, "QX_ingame_obj_jail"},
      {CrackerRemove, "QX_ingame_obj_cracker"},
      {JellyMake, "QX_ingame_obj_jelly"},
      {DigBlock, "QX_ingame_obj_diggingblock_s"},
      {DigLastBlock, "QX_ingame_obj_diggingblock"},
      {Dig5Move, "QX_ingame_sfx_5move"},
      {DigLine, "QX_ingame_sfx_exblock"},
      {SweetFestivalStart, "QX_ingame_bgm_SF"},
      {SweetFestivalLoop, "QX_ingame_bgm_SF_loop"},
      {SweetFestivalEnd, "QX_ingame_bgm_SF_end"},
      {GameStartGoalTargetNormal, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetFerrow, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetBringDown, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetGingerman, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetVS, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetBonus, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetJelly, "QX_ingame_bgm_mode_FE"},
      {GameStartGoalTargetDigging, "QX_ingame_bgm_mode_FE"},
      {ButtonClick, "QX_lobby_sfx_click"},
      {PopupHideAfterClick, "QX_lobby_sfx_popup_close"},
      {GetCoinStart, "QX_ingame_buy_coin_start"},
      {GetCoinEnd, "QX_ingame_buy_coin_end"},
      {BuyBooster, "QX_ingame_buy_item"},
      {IncreaseBooster, "QX_ingame_sfx_5move_Fin"},
      {PopupOpenEffectHigh, "QX_lobby_sfx_popup_open_high"},
      {PopupOpenEffectMid, "QX_lobby_sfx_popup_open_mid"},
      {PopupOpenEffectLow, "QX_lobby_sfx_popup_open_low"},
      {PopupOpenEffectSlide, "QX_lobby_sfx_popup_open_slide"},
      {DailyBonusGet, "QX_Lobby_sfx_dailybonus_get"},
  };
  return clips;
}

// The delay goes to the engine along with the clip, so the voice is returned at once, even for a
// sound that is to start later.
Voice Play(SFXIndex index, bool loop, double delay) {
  const auto clip = Clips().find(index);
  // The end check must come first, since `clip->second` is not valid for an index without a clip.
  // The default `Voice` stands for no sound.
  return clip == Clips().end() ? Voice() : Sounds::Play(clip->second, loop, delay);
}

// Takes neither a loop flag nor a delay; `PlayCapDelay` adds the latter.
Voice PlayCap(SFXIndex index, const std::string& cappedId) {
  const auto clip = Clips().find(index);
  if (clip == Clips().end()) return {};
  // The fallback id is the clip's name, not the index. `GameStartGoalTargetNormal` and
  // `GameStartGoalTargetJelly` thus both count under "QX_ingame_bgm_mode_FE", while passing an id
  // lets different clips share one cap.
  return Sounds::PlayCapped(clip->second, cappedId.empty() ? clip->second : cappedId);
}

void PlayCapDelay(Component* owner, double delay, SFXIndex index, const std::string& cappedId) {
  // The index and the id are captured by value because the action runs after this call has
  // returned, when a reference to the caller's string could dangle. The clip lookup and the cap
  // check happen at that later time, and the voice is dropped, so the caller has no handle to stop
  // the sound with.
  ExecuteUtility::ExecuteAfterSeconds(owner, delay, [index, cappedId] { PlayCap(index, cappedId); });
}

}  // namespace SoundSFX
