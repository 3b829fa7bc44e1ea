/*
 * Holds the state that the parts of a level share, and opens and closes its turns. Reset brings
 * the counters and flags to their starting values for a new board. TurnEnd takes a move and starts
 * a routine that sets isTurnResultEnd once the board has settled, and the main loop declares no
 * loss before that. A booster goes through a similar wait but costs no move.
 */
#include "play/game_main.h"

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/util/game_pools.h"
#include "core/util/utils.h"
#include "core/view_layers.h"
#include "engine/base/hasher.h"
#include "engine/draw/camera.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/flow/sweet_festival.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr int kMovesLeftWarning = 5;

}  // namespace

void GameMain::Awake() {
  main = this;
  // StartProto and the result code use the festival without a check, so it has to exist from here
  // on.
  festival = entity.Add<SweetFestival>();
}

void GameMain::OnDestroy() { tween::KillAllInScene(); }

void GameMain::HashState(Hasher& hasher) const {
  // Flags are left out, so states that differ only in isPlaying add the same values.
  for (const int value : {animate, matching, gravity, rolling, eventCount, moveCount, score, currentBonusCoin}) {
    hasher.Add(value);
  }
  for (const int count : countOfEachTargetCount.Values()) hasher.Add(count);
}

Routine GameMain::WaitForIdle(double seconds) {
  return Utils::WaitFor([this] { return CanIWait(); }, seconds);
}

void GameMain::Reset() {
  GameMain& game = *main;
  GamePools::DespawnEffectsAndBlocks();
  BoardManager::main->RemoveBoard();

  game.rolling = game.gravity = game.animate = game.matching = 0;
  game.eventCount = game.tapCount = game.lastMovementId = game.score = 0;
  // isTurnResultEnd starts as true because no turn is open yet.
  game.firstChipGeneration = game.isTurnResultEnd = game.isPlaying = true;
  game.outOfGame = game.isGameResult = game.PauseControl = false;
  ResetBoard();
  // Reads the current map, so MapData::main has to be set before a reset.
  game.SetMoveCount(MapData::main->moveCount);
  game.isBonusTime = false;
  game.currentTurn = VSTurn::Player;
  game.shuffleOccurredCount = 0;

  game.countOfEachTargetCount = game.countOfEachTargetCountPreValue = {};
}

void GameMain::ResetBoard() { main->fillingMilkEffectCount = 0; }

void GameMain::SetMoveCount(int value) {
  // Taking a move at 0 leaves 0, so neither the display nor the loss check meets a negative count.
  moveCount = std::max(value, 0);
  Match3GameUI::Instance()->SetMoveCount(moveCount);
}

void GameMain::SetScore(int value) { score = value; }

void GameMain::TurnStart() {
  ComboCount = 0;
  BoardManager& board = *BoardManager::main;
  for (MapDataMovingSlot& region : board.boardData->listMovingSlot) region.TurnStartGamePlay();
  for (MapDataRotationSlot& region : board.boardData->listRotationSlot) region.TurnStartGamePlay();
  board.RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd() {
  SetBestMovesNull();
  // Cleared before the wait starts. The last move brings the count to 0 here, and the main loop
  // could otherwise declare a loss while that move can still win.
  isTurnResultEnd = false;
  SetMoveCount(moveCount - 1);
  ++AppEventManager::m_TempBox.UsedMoveCount;
  StartRoutine(waitPlayResult());
}

Routine GameMain::waitPlayResult() {
  // Gives the move a frame to set the board going, as the idle check might pass too early.
  co_await NextFrame();
  co_await WaitForIdle();
  // A level that is decided or about to be won skips the board's own changes and the warning.
  if (!isGameResult && !isConnectedFerrow && !IsGameSuccess(true)) {
    co_await waitDynamicBoard(false, 0);
    // The move is already taken here, so the turn that starts with 6 moves left shows the text.
    if (!isGameResult && moveCount == kMovesLeftWarning) {
      co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
    }
  }
  // Set on the skipped path as well, or the loss check in GamePlaySession would keep waiting.
  isTurnResultEnd = true;
}

void GameMain::TurnEndAfterUsingBooster() {
  SetBestMovesNull();
  BoardManager::main->RemoveTutorialOutlineEffect();
  StartRoutine(waitPlayResultAfterUsingBooster());
}

Routine GameMain::waitPlayResultAfterUsingBooster() {
  if (!isGameResult && !isConnectedFerrow) {
    isTurnResultEnd = false;
    co_await NextFrame();
    co_await WaitForIdle();
    co_await waitDynamicBoardCommon(false);
  }
  isTurnResultEnd = true;
  // TurnEnd is not involved after a booster, so the event is counted and the next turn opened
  // here.
  EventCounter();
  TurnStart();
}

Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
  // Without the group of cells there is no board to show a text over.
  if (!BoardManager::main->slotGroup) co_return;
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  // Gets the same time as the banner and the wait below.
  SoundSFX::Play(SFXIndex::SlidePopupHide, false, showTextEffectBaseDelayTime);
  if (effectTextType == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);

  // Lives until the routine ends, so it spans both waits below.
  const BusyHold hold(&GameMain::animate);
  const Vec2 middle = Camera::Main()->entity.Position();
  if (const Ref<Entity> banner = SpawnStringEffect::Show(effectTextType, middle, showTextEffectBaseDelayTime)) {
    banner->viewLayer = view_layer::kFlights;
  }
  co_await NextFrame();
  co_await Seconds(showTextEffectBaseDelayTime);
}
