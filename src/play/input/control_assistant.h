#pragma once

#include "core/prelude.h"
#include "core/util/side.h"

class Chip;
class Slot;

/// Turns the pointer into taps and swipes on the board. Whether a swap is legal is for the swap itself to say.
class ControlAssistant : public Component {
 public:
  static inline Ref<ControlAssistant> main;
  /// A shorter movement, in screen pixels, is a tap.
  static constexpr double swapMinimumMagnitude = 30;

  void Awake() override;
  void Update() override;

  /// Whether a swipe would be heard now.
  static bool AcceptsSwap();
  /// Acts on the selected piece for a pointer movement, in screen pixels, since it was pressed.
  void CheckSwap(Vec2 move);
  void ReleasePressedChip();
  /// The cell under the pointer, or nothing.
  Ref<Slot> GetSlotFromTouch() const;

  Ref<Camera> controlCamera;
  Ref<Chip> pressedChip;

 private:
  /// False when the press has dealt with this frame.
  bool HandlePress();
  void HandleHold();
  static void Swipe(Chip& chip, Side side);

  Vec2 pressPoint;
  bool firstTap = false;
  double waitingTimeAfterFirstTap = 0;
};
