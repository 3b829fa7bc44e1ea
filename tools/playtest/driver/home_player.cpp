/*
 * Plays the home scene by finding its objects by name and tapping them, with enough game time
 * after a tap for the view to change. Buying is a chain of icon, price bubble, picker, variant and
 * apply button, and the first step that fails ends it. Furnish stands apart: it writes a player's
 * record from the room tables and needs no scene. The item look-ups, in contrast, work on the live
 * room and need the home to be loaded.
 */
#include "playtest/driver/home_player.h"

#include <stdexcept>

#include "decor/game_decor_controller.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_loader.h"
#include "engine/scene/scenes.h"

namespace {

constexpr double kViewTime = 0.35;  // Long enough for any view of the home to come or go.

const std::vector<Ref<Decor::DesignItemView>>& Items() { return Scenes::Find<Decor::GameDecorController>()->Items(); }

}  // namespace

void HomePlayer::Furnish(PlayerData& record, int room, int count, int variant) {
  Decor::PlayerHomeDesignData& home = record.homeDesignData;
  for (int id = 1; id <= room; ++id) home.SetUnlockRoom(id);
  home.currentRoomId = room;

  // Rooms count from 1 and the table's rows from 0. A room outside the table throws here.
  const std::string folder = Decor::LoadRoomTable()->data.at(room - 1).assetBundleName;
  const Decor::RoomLayout layout = Decor::LoadRoomLayout(Decor::RoomsFolder() / folder);
  auto& bought = home.GetCurrentUnlockedRoomData()->boughtItemData;
  bought.clear();
  for (int index = 0; index < count; ++index) {
    Decor::DesignItemData item = layout.items.at(index).data;
    for (int choice = 0; choice < item.variantCount; ++choice) {
      // The chosen variant counts as unlocked, and so does each one that costs nothing. With costs
      // 0, 5, 5 and variant 2, variants 0 and 2 are unlocked and 1 still has its price.
      if (choice == variant || item.variantCosts.at(choice).value == 0) item.UnlockVariant(choice);
    }
    bought.push_back({item.id, variant, item.variantUnlockedBits});
  }
}

int HomePlayer::ItemCountOf(int room) { return Decor::LoadRoomTable()->data.at(room - 1).maxItemCount; }

Decor::DesignItemView& HomePlayer::Item(const std::string& id) {
  for (Decor::DesignItemView* item : Items()) {
    if (item->GetId() == id) return *item;
  }
  throw std::invalid_argument("the room has no item " + id);
}

// Gives every variant a price and clears the unlocked bits, so that none is free or owned. This
// changes the item on screen, so the room has to be loaded first.
void HomePlayer::TakeFreeLooks(const std::string& id) {
  Decor::DesignItemData& data = *Item(id).primaryData;
  data.variantCosts.assign(data.variantCount, {CurrencyType::Gem, 5});
  data.variantUnlockedBits = 0;
}

std::vector<std::string> HomePlayer::OfferedIds() {
  std::vector<std::string> ids;
  for (const Decor::DesignItemView* item : Items()) {
    if (item->GetIcon().ActiveInHierarchy()) ids.push_back(item->GetId());
  }
  return ids;
}

bool HomePlayer::IsHudShown() {
  const auto buttons = Driver::FindNamed("hud/play");
  // A button that is still sliding in or out does not count, even if it could be hit at this
  // moment.
  return !buttons.empty() && !tween::IsTweening(*buttons.front()) && Driver::ReachablePoint(*buttons.front());
}

bool HomePlayer::TapAndWait(std::string_view name, double seconds) {
  if (!game.TapNamed(name, 5)) return false;
  game.Run(seconds);
  return true;
}

bool HomePlayer::AskPrice(const std::string& id) { return TapAndWait("items/" + id + "/icon", kViewTime); }

bool HomePlayer::Pay(const std::string& id) {
  if (!AskPrice(id)) return false;
  // The icon of an item that is paid for leads straight to the picker.
  if (!IsPickerOpen() && !(game.TapNamed("price_bubble") && game.RunUntil(IsPickerOpen, 2))) return false;
  game.Run(kViewTime);
  return true;
}

bool HomePlayer::Try(int variant) { return TapAndWait(fmt::format("picker/variant{}", variant), 0); }

bool HomePlayer::Apply() { return TapAndWait("picker/apply", kViewTime); }

bool HomePlayer::Buy(const std::string& id, int variant) {
  return Pay(id) && Try(variant) && Apply() && SkipDialogue();
}

bool HomePlayer::SkipDialogue() {
  // The check itself does the tapping, so a skip button that appears later is caught as well. With
  // nobody talking it is true at once, which lets Buy end with this step whether or not a dialogue
  // follows.
  const auto isOver = [this] {
    for (const Entity* skip : Driver::FindNamed("top_bar/skip")) game.Tap(*skip);
    return !IsTalking();
  };
  return game.RunUntil(isOver, 10);
}

bool HomePlayer::ReadDialogue() {
  // Keeps a dialogue that never ends from holding the loop: 100 taps at 0.8 seconds make 80
  // seconds of game time, and then the answer is false.
  constexpr int kMostTaps = 100;
  for (int taps = 0; taps < kMostTaps && IsTalking(); ++taps) {
    game.Tap(Screen::Size() / 2.0);
    game.Run(0.8);
  }
  return !IsTalking();
}

bool HomePlayer::WaitForHint() {
  if (!game.RunUntil([] { return IsShown("room_tutorial/guide"); }, 5)) return false;
  // The guide exists before it has finished coming in, so a tap straight away could be too early.
  game.Run(kViewTime);
  return true;
}

bool HomePlayer::FollowHint() {
  if (!WaitForHint()) return false;
  game.Tap(Driver::ScreenPoint(*Driver::FindNamed("room_tutorial/hole").at(0)));
  game.Run(kViewTime);
  return true;
}
