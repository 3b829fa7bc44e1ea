/*
 * Photographs the same board once in each skin, with plain, marked and layered pieces side by
 * side. One level driver serves the whole loop. The skin goes into the player's record before
 * Start, so that the board is built with it.
 */
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"
#include "scenes/level/templates/kit/style.h"

namespace {

void ShootSkins(Album& album) {
  LevelDriver level(album.Options());
  for (const std::string_view skin : looks::kSkins) {
    LevelDriver::Record().match3Data.jewelPackId = skin;
    level.Start({.board = R"(-     r     o     y     g     b     p     r     -
                             y     g     b     p     r     o     y     g     b
                             r-    o-    y-    g-    b-    p-    @     candy plan
                             g|    b|    p|    r|    o|    y|    -     r~    g~
                             r*    o*    y*    g*    b*    p*    y     -     p
                             b     p     r     o     y     g     b     p     r
                             r+T1  o+T1  y+T1  g+T1  b+T1  p+T1  -     -     o
                             g+T2  b+T2  p+T2  r+T2  o+T2  y+T2  g     b     y)",
                 .goals = "N1:20,N3:20,N5:20,N0W:1"});
    // Columns count from the left and rows from the bottom, both from 0, so this is the y- piece
    // in the third line of text.
    level.Tap(LevelDriver::CellPoint({2, 6}));
    album.TakeAfter(level, 0.6, fmt::format("pieces_{}", skin));
  }
}

const ShotGroup kSkins("pieces", &ShootSkins);

}  // namespace
