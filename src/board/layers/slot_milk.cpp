// The milk of road levels, which flows from cell to cell, and of cracker levels, which rises row by row.

#include <algorithm>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kFillStepTime = 0.12;
constexpr double kFillingMilkEffectTime = 1.017;

/// How the filling effect is turned for milk that comes from that side.
double InflowAngle(Side side) {
  switch (side) {
    case Side::Top:
    case Side::TopLeft: return 180;
    case Side::Right:
    case Side::TopRight: return 90;
    case Side::Left:
    case Side::BottomLeft: return -90;
    default: return 0;
  }
}

/// The board is not idle while this runs.
Routine ShowInflow(Vec2 position, Side side) {
  const BusyHold busy(&GameMain::fillingMilkEffectCount);
  const auto effect = Utils::IsDiagonalSide(side) ? SpawnStringEffectType::FillingSweetMilkDiagonal
                                                  : SpawnStringEffectType::FillingSweetMilk;
  SpawnStringEffect::Show(effect, position, kFillingMilkEffectTime)->SetLocalRotation(InflowAngle(side));
  co_await Seconds(kFillingMilkEffectTime);
}

}  // namespace

void Slot::GenerateMilkLayer() {
  const GoalTarget target = MapData::main->target;
  if (target != GoalTarget::Ferrow && target != GoalTarget::CollectCracker) return;
  MilkLayer = AddItem("MilkLayer").Get<SpriteRenderer>();
  ShowMilk(false);
}

void Slot::ShowMilk(bool shown) const {
  if (!MilkLayer) return;
  MilkLayer->SetEnabled(shown);
  MilkLayer->entity.Child(0).SetActive(shown);
}

void Slot::FillMilkTile() const { ShowMilk(true); }

void Slot::FillMilk() {
  if (IsFilledSweet) return;
  bool comesStraight = false;
  const auto flowIn = [&](Side side) {
    if (std::ranges::find(fillingSide, side) != fillingSide.end()) return;
    fillingSide.push_back(side);
    comesStraight = comesStraight || !Utils::IsDiagonalSide(side);
    StartRoutine(ShowInflow(entity.Position(), side));
  };
  const auto isFilling = [&](Side side) { return nearSlot[side] && nearSlot[side]->isFillSweet; };

  const BoardManager& board = *BoardManager::main;
  if (x == board.boardData->gateEnterX && y == board.boardData->gateEnterY) flowIn(board.GetGateDirection(x, y));
  for (const Side side : Utils::allSides) {
    if (!nearSlot[side] || !nearSlot[side]->IsFilledSweet) continue;
    const bool roundsCorner = isFilling(Utils::SideVertical(side)) || isFilling(Utils::SideHorizontal(side));
    if (!Utils::IsDiagonalSide(side) || (!comesStraight && roundsCorner)) flowIn(side);
  }

  // The road asks again on every frame until the cell is full, and goes on from here only then.
  fillMilkFrameCount = 0;
  if (!milkFill.IsRunning()) milkFill = StartRoutine(FillMilkInSteps());
}

Routine Slot::FillMilkInSteps() {
  co_await EndOfFrame();
  isFillSweet = true;
  for (int step = 0; step < 2; ++step) {
    co_await Seconds(kFillStepTime);
    fillMilkFrameCount = 1;
  }

  if (MilkLayer) MilkLayer->sprite = GameMain::main->SpriteFilledMilk;
  ShowMilk(true);
  IsFilledSweet = true;
  if (BoardManager::main->boardData->IsExitPosition(x, y)) BoardManager::main->StartEffectFerrowGateFillMilk(false);
}
