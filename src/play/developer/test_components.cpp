#include "play/developer/test_components.h"

#include "board/model/table_text.h"
#include "core/audio/sound_sfx.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/tables/server_data_table.h"
#include "engine/input/input.h"
#include "play/popups/popup_game_win.h"

namespace {

constexpr int kBonusCoins = 320;

void ResetEffects() {
  Sounds::StopEffects();
  Sounds::SetEffectsOff(false);
}

}  // namespace

void TestingScene::Update() {
  if (!Input::KeyWentDown(Key::Space)) return;
  // The popup counts up to what the record holds, so the pay goes in first, as after a level.
  PlayerData::current->AddCoin(kBonusCoins);
  PlayerData::current->AddGem(PopupGameWin::kBonusGems);

  auto& popups = Popup::PopupSystem::Instance();
  const Ref<PopupGameWin> popup =
      popups.ShowPopup(PopupType::PopupGameWin, Popup::CurrentPopupBehaviour::Close, false).As<PopupGameWin>();
  popups.SetBackBlockerPressedEventOfCurrentPopup({popup, [popup] { popup->OnPressContinue(); }});
  popup->SetBonusCoin(kBonusCoins);
  // The popup has no panel of its own, so this one would show through it; it comes back with the next try.
  entity.SetActive(false);
  popup->CloseEvent = {kNoOwner, [panel = Ref<Entity>(entity)] {
                         ResetEffects();
                         if (panel) panel->SetActive(true);
                       }};
}

void LevelInputField::LoadLevel() const {
  const int level = table_text::LenientInt(levelText->text);
  if (level >= 1 && level <= ServerDataTable::MAX_LEVEL) SoundSFX::Play(SFXIndex::ButtonClick);
}
