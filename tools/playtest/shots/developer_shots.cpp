#include "playtest/driver/game_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

void ShootDeveloperScenes(Album& album) {
  DriverOptions options = album.Options();
  options.developer = true;
  GameDriver game(options);
  game.PassConsent();
  game.Run(3);
  album.Take(game, "developer_start");
  for (const std::string scene : {"PiggyBankTest", "LevelInputTest", "RoomAdjustments", "TestingScene"}) {
    game.TapNamed(scene);
    game.WaitForScene(scene);
    album.Take(game, "developer_" + scene);
  }
  game.PressKey(Key::Space);
  game.Run(4);
  album.Take(game, "developer_win_popup");
}

const ShotGroup kDeveloper("developer", &ShootDeveloperScenes);

}  // namespace
