/*
 * Plays through the home as a player would and photographs it on the way: the first visit, buying
 * and editing, the end of a room, and each room in its looks. HomePlayer does the moves that take
 * several taps, while GameDriver handles time, named buttons and restarts. The long groups are
 * single journeys in which each step relies on the state the last one left, so steps can't be
 * reordered freely.
 */
#include <stdexcept>

#include "decor/rooms/room_loader.h"
#include "playtest/driver/home_player.h"
#include "playtest/shots/groups.h"

namespace {

constexpr int kPlentyOfCoins = 2480;

// Ends the group at a step that didn't succeed, because the pictures after it would show something
// other than their names say. Taps not wrapped in it go on regardless.
void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("the home's pictures stopped at: ") + what);
}

// Takes each hint before following it, since following it moves the tutorial on. Both ends are
// included, so a tutorial broken by a dialogue can go on counting, as with 1 to 4 and then 5 to 6.
void TakeHints(Album& album, GameDriver& game, const std::string& name, int first, int last) {
  HomePlayer player(game);
  for (int step = first; step <= last; ++step) {
    Require(player.WaitForHint(), "a tutorial's hint");
    album.Take(game, fmt::format("{}_{}", name, step));
    player.FollowHint();
  }
}

void ShootFirstVisit(Album& album) {
  GameDriver game(album.Options());
  HomePlayer player(game);
  game.ReachHomeForTheFirstTime();
  game.Run(3);
  // Each line gets 5 seconds before its picture, and the tap then moves the dialogue on. The 0.7
  // seconds let the next line appear or the dialogue close before IsTalking is asked again.
  for (int line = 1; HomePlayer::IsTalking(); ++line) {
    album.TakeAfter(game, 5, fmt::format("home_dialogue_{}", line));
    game.Tap(Screen::Size() / 2.0);
    game.Run(0.7);
  }
  TakeHints(album, game, "home_tutorial_first_visit", 1, 4);
  player.SkipDialogue();
  TakeHints(album, game, "home_tutorial_first_visit", 5, 6);
}

// A first visit left in the picker begins again at the wall's pin, which is now the brush.
void ShootFirstVisitResumed(Album& album) {
  GameDriver game(album.Options());
  HomePlayer player(game);
  game.ReachHomeForTheFirstTime();
  player.SkipDialogue();
  for (int hint = 0; hint < 2; ++hint) Require(player.FollowHint(), "a tutorial's hint");
  // The picker has to be open before the game quits, as that is the point the visit is resumed
  // from.
  Require(game.RunUntil(HomePlayer::IsPickerOpen, 5), "the picker of the first visit");
  game.Restart(Driver::Ending::Quit);
  game.ReachHomeForTheFirstTime();
  player.SkipDialogue();
  Require(player.WaitForHint(), "the hint of a visit that goes on");
  album.Take(game, "home_tutorial_first_visit_resumed");
}

void ShootViews(Album& album) {
  GameDriver game(album.Options());
  HomePlayer player(game);
  game.ReachHome([](PlayerData& record) {
    HomePlayer::Furnish(record, 1, 7);
    record.homeDesignData.SetUnlockRoom(2);
    record.cointCount = kPlentyOfCoins;
    record.gemCount = 24;
    record.match3Data.level = 12;
  });
  album.TakeAfter(game, 1, "home");

  Require(player.AskPrice("armchair"), "an item's icon");
  album.Take(game, "home_price");
  game.TapNamed("price_bubble");
  game.Run(0.3);
  album.TakeSeries(game, "home_payment", 2, 0.5);
  game.Run(0.6);
  player.Try(1);
  album.TakeAfter(game, 0.5, "home_picker");
  // The ad that was loaded is spent and no other comes, so the ad variant's button has to say why nothing happens.
  GameDriver::Faults().noAdFill = true;
  // This first Apply uses up the loaded ad, which is closed early; the second one finds none.
  player.Apply();
  game.CloseAdEarly();
  game.Run(0.5);
  player.Apply();
  album.TakeAfter(game, 0.4, "home_picker_no_ad");
  // Lifted again so that the rest of the journey runs with ads available.
  GameDriver::Faults().noAdFill = false;
  player.Try(2);
  player.Apply();
  album.TakeAfter(game, 0.25, "home_applied");
  player.SkipDialogue();

  Require(game.TapNamed("hud/edit"), "edit mode");
  album.TakeAfter(game, 0.5, "home_edit");
  game.TapNamed("edit_window");
  album.TakeAfter(game, 0.5, "home_edit_picker");
  game.TapNamed("picker/cancel");
  game.Run(0.5);
  game.TapNamed("edit_tuong");
  album.TakeAfter(game, 0.5, "home_edit_wall");
  game.TapNamed("picker/cancel");
  game.Run(0.5);
  game.TapNamed("edit_mode/done");
  game.Run(0.5);

  Require(game.TapNamed("hud/rooms"), "the room page");
  album.TakeAfter(game, 1.2, "home_room_page");
  game.TapNamed("page2/room");
  game.Run(0.5);
  // The record set up above unlocked room 2 and no further, so page 3 gives the locked picture.
  game.TapNamed("page3/room");
  album.TakeAfter(game, 1.2, "home_room_page_locked");
  game.TapNamed("room_page/close");
  game.Run(0.5);

  // The picker of an item not yet bought keeps a way out only when its table gives it no free look; then the item
  // can wait, paid for, under the brush.
  const std::string paid = HomePlayer::OfferedIds().at(0);
  HomePlayer::TakeFreeLooks(paid);
  Require(player.Pay(paid) && game.TapNamed("picker/cancel"), "an item left paid for");
  album.TakeAfter(game, 1, "home_paid_waiting");
  Require(game.TapNamed("hud/edit"), "edit mode");
  album.TakeAfter(game, 0.5, "home_edit_paid");
  game.TapNamed("edit_mode/done");
  game.Run(0.5);

  // A game that ends with an item paid for and no look chosen goes on at its next start in that item's picker.
  game.Restart(Driver::Ending::Kill);
  // Called without a callback, so the record stays as the killed game left it.
  game.ReachHome();
  Require(HomePlayer::IsPickerOpen(), "the picker of an item paid for, after a new start");
  album.TakeAfter(game, 1, "home_paid_resumed");
}

void ShootCelebration(Album& album) {
  GameDriver game(album.Options());
  HomePlayer player(game);
  game.ReachHome([](PlayerData& record) {
    // One item short of the full room, so that a single purchase sets off the celebration.
    HomePlayer::Furnish(record, 1, HomePlayer::ItemCountOf(1) - 1);
    record.cointCount = kPlentyOfCoins;
  });
  Require(player.Buy(HomePlayer::OfferedIds().at(0)), "the last purchase");
  album.TakeSeries(game, "home_celebration", 24, 0.75);
  TakeHints(album, game, "home_tutorial_next_room", 1, 3);
}

void ShootRooms(Album& album) {
  // Copied out of the loaded table, so the loop doesn't depend on the loader's object while games
  // come and go.
  const std::vector<RoomData> rooms = Decor::LoadRoomTable()->data;
  for (const RoomData& room : rooms) {
    // Variant -1 stands for the bare room with no items, and 0 to 2 furnish it completely in that
    // look. Each picture has a game of its own, so nothing carries over; a room yields four
    // pictures, ending in bare, 0, 1 and 2.
    for (int variant = -1; variant < 3; ++variant) {
      GameDriver game(album.Options());
      game.ReachHome([&](PlayerData& record) {
        HomePlayer::Furnish(record, room.id, variant < 0 ? 0 : room.maxItemCount, variant);
      });
      album.Take(game, fmt::format("room_{}_{}", room.assetBundleName, variant < 0 ? "bare" : std::to_string(variant)));
    }
  }
}

const ShotGroup kFirstVisit("first_visit", &ShootFirstVisit);
// Shares its name with the group above, so the list holds two entries called first_visit.
const ShotGroup kFirstVisitResumed("first_visit", &ShootFirstVisitResumed);
const ShotGroup kViews("home", &ShootViews);
const ShotGroup kCelebration("celebration", &ShootCelebration);
const ShotGroup kRooms("rooms", &ShootRooms);

}  // namespace
