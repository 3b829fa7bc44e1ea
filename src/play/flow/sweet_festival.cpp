/*
 * Runs the bonus phase after a win, and finds the plain cells on which both it and the head start
 * place specials. Begin starts a routine that works in cycles: it lists the explosive pieces,
 * turns moves into more of them, sets them off and lets the board come to rest. A cycle with
 * nothing to set off is the last, and the win popups follow. MakeCoins has to fill the pool
 * beforehand, or no coins are thrown.
 */
#include "play/flow/sweet_festival.h"

#include <algorithm>

#include "board/board_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "core/view_layers.h"
#include "pieces/chip.h"
#include "play/flow/level_popups.h"
#include "play/flow/thrown_bonus_coin.h"
#include "play/game_main.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr int kCoinCount = 35;
constexpr std::array kSpecialsInTurn{Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};
constexpr std::array kExplosives{ChipType::SimpleBomb, ChipType::RainbowBomb, ChipType::HBomb, ChipType::VBomb,
                                 ChipType::CandyChip};

ChipType KindIn(const Slot* cell) {
  // A cell that may not be crushed counts as empty, as does one whose piece is already being
  // destroyed, so neither is picked as a target.
  const Chip* piece = cell != nullptr && cell->canBeCrush ? cell->GetChip().Get() : nullptr;
  return piece == nullptr || piece->destroying ? ChipType::None : piece->chipType;
}

bool HoldsExplosive(const Slot* cell) { return std::ranges::count(kExplosives, KindIn(cell)) > 0; }

std::vector<Ref<Slot>> CellsWhere(bool (*wanted)(const Slot*)) {
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [&](const Slot* cell) { return !wanted(cell); });
  return cells;
}

}  // namespace

bool HoldsPlainPiece(const Slot* cell) { return KindIn(cell) == ChipType::SimpleChip; }

std::vector<Ref<Slot>> ShuffledPlainCells() {
  std::vector<Ref<Slot>> cells = CellsWhere(HoldsPlainPiece);
  Utils::Shuffle(cells);
  return cells;
}

void SweetFestival::MakeCoins(const Template& coinTemplate) {
  // Only fills the pool up to its size, so a further call adds no coins.
  while (thrownBonusCoinPool.size() < kCoinCount) {
    Entity& coin = Entity::Instantiate("BonusCoin", coinTemplate, &entity);
    coin.viewLayer = view_layer::kFlights;
    coin.SetActive(false);
    thrownBonusCoinPool.push_back(coin.Get<ThrownBonusCoin>());
  }
}

void SweetFestival::Begin() { festivalRoutine = StartRoutine(ProcessSweetFestival()); }

void SweetFestival::Abort() {
  festivalRoutine.Stop();
  isFestivalPlaying = false;
  // A special that is still going off can run its CrushAction after the stop, and ThrowCoin then
  // has to refuse.
  poolDisabled = true;
  for (const ThrownBonusCoin* coin : thrownBonusCoinPool) coin->entity.SetActive(false);
}

Routine SweetFestival::ProcessSweetFestival() {
  const Ref<GameMain> game = GameMain::main;
  isFestivalPlaying = true;
  Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
  OpenLevelPopup(PopupType::PopupGameComplete);
  co_await Seconds(0.75);
  AudioManager::Play_SFX(AudioClipId::LevelPass);
  co_await Seconds(1.65);

  Match3GameUI::Instance()->OnFestivalStart();
  Match3GameUI::Instance()->progressInfoView->UpdateBonusCoin(game->currentBonusCoin, false);
  game->isBonusTime = true;
  // Kept because the moves are spent below, while SkipFestival and the finish event still need
  // their number.
  game->remainMoveCount = game->MoveCount();
  co_await Seconds(0.75);

  BoardManager::main->boardData->AddChipTypeInRandomList();
  for (bool firstCycle = true;; firstCycle = false) {
    while (!game->CanIWait()) co_await NextFrame();
    // Listed anew in each cycle, which also catches specials that were on the board before or came
    // up in the last cycle.
    std::vector<Ref<Slot>> fuses = CellsWhere(HoldsExplosive);
    co_await TurnMovesIntoSpecials(&fuses);
    // Moves may be left even so, on a board that has no plain piece to spend them on.
    if (fuses.empty()) break;

    for (const Ref<Slot>& cell : fuses) {
      // A blast earlier in this loop may have set this one off already.
      if (!HoldsExplosive(cell)) continue;
      // A lock takes one hit for each board event. With that hit spent, the special under it would wait for ever.
      if (cell->block) game->EventCounter();
      cell->GetChip()->DestroyChip();
      // Only the first cycle goes off piece by piece; later ones fire all at once.
      if (firstCycle) co_await Seconds(0.15);
    }
    co_await Seconds(0.4);
  }

  while (!game->CanIWait()) co_await NextFrame();
  co_await Seconds(0.4);
  // A coin that landed after this would not be paid.
  const auto flies = [](const ThrownBonusCoin* coin) { return coin->entity.ActiveSelf(); };
  while (std::ranges::any_of(thrownBonusCoinPool, flies)) co_await NextFrame();
  // Cleared before the popups open, so that a late SkipFestival finds nothing playing and does not
  // open them again.
  isFestivalPlaying = false;
  game->PopupOpenWin();
}

Routine SweetFestival::TurnMovesIntoSpecials(std::vector<Ref<Slot>>* fuses) {
  const Ref<GameMain> game = GameMain::main;
  for (const Ref<Slot>& cell : ShuffledPlainCells()) {
    // With 3 moves and 10 plain cells, three cells are used. With 12 moves, ten are, and two moves
    // wait for the next cycle.
    if (game->MoveCount() <= 0) break;
    // The waits between cells give the board time to change, so the list may be out of date.
    if (!HoldsPlainPiece(cell)) continue;
    game->IncreaseMoveCount(-1);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    // The count runs on from cycle to cycle, so the kinds keep their turn: the fourth special has
    // 3 % 3 = 0 and is a ColorHBomb again.
    const Powerup kind = kSpecialsInTurn[specialsMade++ % kSpecialsInTurn.size()];
    if (const Ref<Chip> special = BoardManager::main->AddPowerup(cell->x, cell->y, kind)) {
      // Only specials made from moves get this action; those already on the board throw no coin
      // here.
      special->CrushAction = {this, [this, special] { ThrowCoin(special->entity.Position()); }};
    }
    // Added even if no piece was made, as the caller checks for an explosive before it fires.
    fuses->push_back(cell);
    co_await Seconds(0.16);
  }
}

void SweetFestival::ThrowCoin(Vec2 from) {
  // spawnCount only grows, so a landed coin is not used again and specials beyond the 35th throw
  // none.
  if (poolDisabled || spawnCount >= thrownBonusCoinPool.size()) return;
  ThrownBonusCoin& coin = *thrownBonusCoinPool[spawnCount++];
  coin.entity.SetActive(true);
  coin.Play(from, Match3GameUI::Instance()->GetBonusCoinGameCameraPosition());
}
