#pragma once

#include <string>
#include <vector>

#include "playtest/driver/game_driver.h"

namespace Decor {
class DesignItemView;
}

/// Decorates the home through the pointer. The steps that answer true or false are false when what they have to tap
/// never came within reach.
class HomePlayer {
 public:
  explicit HomePlayer(GameDriver& game) : game(game) {}

  /// For a set-up: makes `room` the current one, with its first `count` items bought in a variant that is paid for.
  /// The rooms before it are open.
  static void Furnish(PlayerData& record, int room, int count, int variant = 0);
  static int ItemCountOf(int room);

  /// Throws for an id that the room on screen does not have.
  static Decor::DesignItemView& Item(const std::string& id);
  /// The items whose icons show, in the room's order.
  static std::vector<std::string> OfferedIds();
  /// Gives an item no free look, as a faulty table might: its picker then keeps its way out, and the item can be left
  /// paid for without one.
  static void TakeFreeLooks(const std::string& id);

  static bool IsTalking() { return IsShown("canvas/dialogue"); }
  static bool IsTutorialShown() { return IsShown("room_tutorial"); }
  static bool IsPickerOpen() { return IsShown("picker"); }
  /// The play button is in its place and can be tapped.
  static bool IsHudShown();

  /// Taps the item's icon, and waits for the price bubble to grow.
  bool AskPrice(const std::string& id);
  /// Pays for an item, and waits for the picker.
  bool Pay(const std::string& id);
  /// Tries a variant in the open picker.
  bool Try(int variant);
  /// Applies what is on show, and gives the picker time to close.
  bool Apply();
  /// Pays, applies a variant and skips any dialogue that follows.
  bool Buy(const std::string& id, int variant = 0);

  /// Both return at once when nobody is talking.
  bool SkipDialogue();
  bool ReadDialogue();
  /// Waits for the room tutorial's next hint.
  bool WaitForHint();
  /// Waits for that hint and taps in its hole.
  bool FollowHint();

 private:
  static bool IsShown(std::string_view name) { return !Driver::FindNamed(name).empty(); }
  bool TapAndWait(std::string_view name, double seconds);

  GameDriver& game;
};
