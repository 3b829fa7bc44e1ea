/*
 * Turns pointer input into clicks and swaps of chips. `Update` sends a new press to `HandlePress`,
 * which picks the chip, and held or released frames to `HandleHold`; both lead to `CheckSwap`,
 * which clicks, swipes or lets go. `pressedChip` and `pressPoint` carry the gesture from frame to
 * frame, and a selection outlives the release for a short time, so a swap can also be made with
 * two taps.
 */
#include "play/input/control_assistant.h"

#include <algorithm>

#include "board/board_manager.h"
#include "core/popup/popup_system.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/kinds/candy_chip.h"
#include "pieces/mixes/bomb_mix_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kSelectionLifetime = 1;

Slot* CellOf(const Chip* piece) { return piece != nullptr ? piece->GetSlot() : nullptr; }

/// Within 45 degrees of the side's direction.
bool PointsTowards(Vec2 move, Side side) {
  const Vec2 direction(Utils::SideOffsetX(side), Utils::SideOffsetY(side));
  // Compares the part of the move along the side with the part across it. For the move (3, 1),
  // direction (1, 0) gives 3 against 1 and passes, while (0, 1) gives 1 against 3 and fails.
  return glm::dot(move, direction) >= std::abs(move.x * direction.y + move.y * direction.x);
}

}  // namespace

void ControlAssistant::Awake() { main = this; }

void ControlAssistant::Update() {
  const GameMain* game = GameMain::main;
  if (Time::Scale() == 0 || game == nullptr) return;

  if (Popup::PopupSystem::Instance().IsShowingPopup()) {
    ReleasePressedChip();
  } else if (!game->isGameResult && (!Input::PointerWentDown() || HandlePress())) {
    // The frame of the release counts too, or a quick flick would be lost.
    if (Input::PointerHeld() || Input::PointerWentUp()) HandleHold();
  }

  if (!firstTap || !game->isPlaying) return;
  waitingTimeAfterFirstTap += Time::Delta();
  // The time runs from the press, so a chip left selected for over a second is dropped.
  if (waitingTimeAfterFirstTap > kSelectionLifetime) ReleasePressedChip();
}

bool ControlAssistant::HandlePress() {
  const Slot* cell = GetSlotFromTouch();
  if (cell == nullptr) return false;

  if (const Slot* selected = CellOf(pressedChip)) {
    // Pressing an empty cell leaves the current selection as it is.
    if (!cell->GetChip()) return false;
    if (std::ranges::any_of(Utils::straightSides, [&](Side side) { return (*selected)[side].Get() == cell; })) {
      // `pressPoint` still belongs to the first tap, so the distance between the taps acts as a
      // swipe. Taps at x 100 and 180 give a move of (80, 0).
      CheckSwap(Input::PointerPosition() - pressPoint);
      return false;
    }
  }

  pressedChip = cell->GetChip();
  pressPoint = Input::PointerPosition();
  firstTap = pressedChip;
  waitingTimeAfterFirstTap = 0;
  return true;
}

void ControlAssistant::HandleHold() {
  if (!pressedChip) return;
  const Slot* cell = GetSlotFromTouch();
  if (cell == nullptr || cell->block) AnimationAssistant::ShakeChip(pressedChip);
  if (cell == nullptr) {
    // Leaving the cells ends the gesture, and coming back does not resume it without a new press.
    ReleasePressedChip();
  } else {
    CheckSwap(Input::PointerPosition() - pressPoint);
  }
}

bool ControlAssistant::AcceptsSwap() {
  GameMain& game = *GameMain::main;
  return game.canSwap && game.isPlaying && !game.PauseControl && game.CanIWait() && !game.isConnectedFerrow &&
         !game.isGameResult && game.isTurnResultEnd && game.MoveCount() != 0 && !game.IsGameSuccess(true) &&
         !game.canBombCandyFactory && !Popup::PopupSystem::Instance().IsShowingPopup() && Slot::isFirstJellyComplete;
}

void ControlAssistant::CheckSwap(Vec2 move) {
  const Slot* cell = CellOf(pressedChip);
  if (cell != nullptr && AcceptsSwap()) {
    // Short moves, and during the tutorial moves of any length, count as clicks instead.
    if (glm::length(move) >= swapMinimumMagnitude && !GameMain::main->isTutorial) {
      for (const Side side : Utils::straightSides) {
        // An exactly diagonal swipe points towards two sides; the first that acts shuts the other out.
        if (PointsTowards(move, side) && AcceptsSwap()) Swipe(*pressedChip, side);
      }
    } else if (cell->canBeControl) {
      // The chip stays pressed, so the same drag can still grow into a swipe. Until then this may
      // run on several frames of one press.
      pressedChip->OnClick();
      return;
    }
  }
  // Letting go after a swipe keeps one drag from swapping twice.
  ReleasePressedChip();
}

void ControlAssistant::Swipe(Chip& chip, Side side) {
  const Slot& cell = *CellOf(&chip);
  const Slot* neighbour = cell[side];
  if (neighbour == nullptr || !neighbour->canBeControl) return;

  const Chip* partner = neighbour->GetChip();
  const bool combines =
      partner != nullptr && !neighbour->block && BombMixEffect::ContainsPair(chip.chipType, partner->chipType);
  auto* candy = dynamic_cast<CandyChip*>(&chip);
  // Other pieces, blocked cells and combining pairs go through `Swap`. A plain candy rolls
  // instead, even towards an empty cell, with the turn opened and closed around it here. Next to a
  // `MouseChip` it does nothing.
  if (candy == nullptr || cell.block || combines) {
    chip.Swap(side);
  } else if (partner == nullptr || partner->chipType != ChipType::MouseChip) {
    GameMain::main->TurnStart();
    candy->Roll(side);
    GameMain::main->TurnEnd();
  }
}

void ControlAssistant::ReleasePressedChip() {
  pressedChip = nullptr;
  firstTap = false;
}

Ref<Slot> ControlAssistant::GetSlotFromTouch() const {
  const Vec2 point = controlCamera->ScreenToWorld(Input::PointerPosition());
  const Rect cellArea = Rect::Around({}, Vec2(BoardManager::slotoffset));
  for (const BoardPosition position : kBoardCells) {
    Slot* cell = BoardManager::main->GetSlot(position);
    // The point is taken into the cell's own space, so the test follows a cell that has been
    // moved. The area is a square of one cell's size around its centre.
    if (cell != nullptr && cellArea.Contains(cell->entity.ToWorld().ApplyInverse(point))) return cell;
  }
  return {};
}
