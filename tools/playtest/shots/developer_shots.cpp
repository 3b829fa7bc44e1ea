/*
 * Opens the developer scenes one after another in a single game, each by tapping the entry that
 * bears the scene's own name.
 */
#include "playtest/driver/game_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

void ShootDeveloperScenes(Album& album) {
  DriverOptions options = album.Options();
  options.developer = true;
  GameDriver game(options);
  game.PassConsent();
  album.TakeAfter(game, 3, "developer_start");
  for (const std::string scene : {"PiggyBankTest", "LevelInputTest", "RoomAdjustments", "TestingScene"}) {
    game.TapNamed(scene);
    game.WaitForScene(scene);
    album.Take(game, "developer_" + scene);
  }
  // The key goes to TestingScene, where the loop ended.
  game.PressKey(Key::Space);
  album.TakeAfter(game, 4, "developer_win_popup");
}

const ShotGroup kDeveloper("developer", &ShootDeveloperScenes);

}  // namespace
