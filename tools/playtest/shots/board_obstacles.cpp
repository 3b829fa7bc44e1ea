/*
 * Sets up boards written out as text, strikes chosen cells and photographs the obstacles before,
 * during or after the effects. Each shooting function starts its own levels on a driver that all
 * of them share, then alternates hits with pictures. The group object at the end ties the whole
 * sequence to a name.
 */
#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

// Every obstacle, layer and fixture in each of its states. The words that are not gems are tokens of the board table.
namespace {

// Each hit is a board event of its own, so that it counts.
void Hit(std::initializer_list<BoardPosition> cells, int color = -1) {
  // Cells are struck in the order given, and a cell listed twice is struck twice. One call passes
  // the same colour to all its cells, so different colours need separate calls.
  for (const BoardPosition cell : cells) {
    LevelDriver::Game().EventCounter();
    BoardManager::main->SlotCrush({.x = cell.x, .y = cell.y, .fromCrushId = color});
  }
}

void ShootBlocks(Album& album, LevelDriver& level) {
  // The hits below fit this board if `y` counts up from the last row of the text: {0, 6} is then
  // the X1 and {7, 4} an O6.9.1. Moving a row means changing the coordinates of the hits.
  level.Start({.board = R"(X1       X2       X3       r+L      g+L      b+L      O12      O4       O7
                           O11.1.H3 O11.2.H2 O11.3.H1 O11.4.H3 O11.5.H2 O11.6.H1 O13.1+1  O13.5+2  O13.4+3
                           O3.1     O3.2     O3.3     O3.4     O3.5     O3.6     O6.9.1   O6.9.1   O6.9.1
                           E+YARN.1 E+YARN   E+YARN   E+YARN.2 -        -        O9       O9       O9
                           .        .        .        E+YARN   .        .        .        .        .
                           E+YARN.3 E+YARN   E+YARN   E+YARN.3 .        .        .        .        .
                           .        .        .        .        .        .        .        .        .)",
               .goals = "O2:3,O1:3,O11:6,O13:3"});
  // Different numbers of hits show different stages side by side: {1, 4} is struck once and {2, 4}
  // twice, and {3, 4} follows with three further down.
  Hit({{1, 4}, {2, 4}, {2, 4}, {7, 4}, {7, 3}});
  // Column 8 gets the hammer where column 7 beside it got plain hits, so one picture shows both
  // ways of breaking the same tokens.
  for (const int y : {3, 4}) BoardManager::main->GetBlock(8, y)->CrushByBooster(Match3::BoosterType::Hammer);
  // Lets a second of game time pass, so the picture shows what the hits left and not their first
  // moments.
  album.TakeAfter(level, 1, "obstacles_blocks");

  Hit({{3, 4}, {3, 4}, {3, 4}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {7, 6}, {8, 6}, {0, 3}, {0, 1}, {6, 5}});
  // These two cells are struck with a colour, 0 and 2, where the other hits pass the default of
  // -1.
  Hit({{0, 5}}, 0);
  Hit({{2, 5}}, 2);
  // Four pictures, from 0.2 to 0.8 seconds after the hits, follow the effects as they run.
  album.TakeSeries(level, "obstacles_hit", 4, 0.2);
}

void ShootRubble(Album& album, LevelDriver& level) {
  level.Start({.board = R"(-     .        .        .        .        .        .        .
                           .     .        .        .        .        .        .        .
                           O8.H1 O8.H1.C1 O8.H1.B1 O8.H1.B2 O8.H1.B3 O8.G1.T1 O8.S1.T1 O8.B1.T1
                           O8.H2 O8.H2.C1 O8.H2.B1 O8.H2.B2 O8.H2.B3 O8.G2.T1 O8.S2.T1 O8.B2.T1
                           O8.H3 O8.H3.C1 O8.H3.B1 O8.H3.B2 O8.H3.B3 O8.G3.T1 O8.S3.T1 O8.B3.T1)",
               .goals = "O8:3,O8.1:3,O8.2:3,O8.3:3",
               .mode = GoalTarget::Digging,
               .modeParameters = "Direction:1"});
  // Taken before any hit, so that the pictures after it have an untouched board to be compared
  // with.
  album.Take(level, "obstacles_rubble");
  Hit({{0, 2}, {1, 2}, {5, 2}, {7, 1}, {3, 0}});
  album.TakeSeries(level, "obstacles_rubble_hit", 2, 0.2);
}

void ShootFixtures(Album& album, LevelDriver& level) {
  // Nothing is struck on this board, so one picture is enough. `row` sets fields of the board's
  // row that belong to no single cell.
  level.Start({.board = R"(.+RAIL1704 .+RAIL2701 .+RAIL2601 -  .+TN4 .+TN1 .+TN3 -  .
                           .+RAIL0703 .          .+RAIL2503 .  .+TN2 .     .+TN2 .  .
                           .+RAIL0604 .+RAIL0502 .+RAIL1502 .  .+TN5 .+TN1 .+TN6 .  .
                           .+T2+WV    .+T2+WH    .+T1+WH+WV .  .     .     .     .  .
                           .+RAIL1301 .+RAIL2301 .+RAIL0301 -  .     .     .     -  .
                           .+>        .+>        .+>        -  .     .     .     -  -
                           -          -          -          -  .     .     .     -  -
                           .          .          -          -  -     .+^   .+^   .+< .+<)",
               .row = {.moving = "0020:21", .rotation = "52:3C"}});
  album.Take(level, "obstacles_fixtures");
}

// Goes through five goal modes, each with a level of its own. A new Start has to come after the
// pictures of the level before it.
void ShootGoalModes(Album& album, LevelDriver& level) {
  level.Start({.board = R"(_+T1+RB24 _+T2 _+RB63 _    _    _    _+T1 _+T1
                           _         _+T1 _      _    _    _    _+T1 _+T2
                           _         _    .      .+T1 .    .    .+T1 .+T1
                           .+T1      .    .+RB21 .+T1 .    .    .    .)",
               .goals = "RB:3,B:12",
               .mode = GoalTarget::RescueGingerMan});
  album.Take(level, "obstacles_trowels");
  Hit({{3, 0}});
  // The pictures come 0.6 and 1.2 seconds after the hit, wider apart than those of the struck
  // blocks.
  album.TakeSeries(level, "obstacles_trowel_freed", 2, 0.6);

  level.Start({.board = R"(.+in  . plan+in .    .+in
                           .     . .       .    .
                           .     . .       plan .
                           .+out . .+out   .    .+out)",
               .goals = "N0D:4",
               .mode = GoalTarget::BringDown,
               .refill = true});
  album.Take(level, "obstacles_blueprints");

  level.Start({.board = R"(.   .   .   .   .
                           .+P .+P .+P .   .
                           .+P .+P .+P .+P .)",
               .goals = "J:8",
               .mode = GoalTarget::Jelly});
  album.TakeAfter(level, 1, "obstacles_paint");

  level.Start({.board = R"(.+T1 .+T1 O5   .+T1 .+T1 .+T1 .+T1 .+T1 .+T1
                           .    .    .+T1 .    .    .+T2 .    .    .
                           .+T1 .    .    .    .+T1 .+T1 .+T1 O5   .+T1)",
               .goals = "O5:2",
               .mode = GoalTarget::Ferrow,
               .row = {.road = "01:81"}});
  // Waits two seconds of game time before the picture, where the paint board above waits one.
  album.TakeAfter(level, 2, "obstacles_road");

  level.Start({.board = R"(.+^+out  .+^+out     .+^+out  .+^+out .+^+out
                           .+^      O10+^       .+^      O10+^   .+^
                           .+^+M    cracker+^+M .+^+M    .+^+M   .+^+M
                           .+^+M+in .+^+M       .+^+M+in .+^+M   .+^+M+in)",
               .goals = "N0O:4",
               .mode = GoalTarget::CollectCracker});
  album.Take(level, "obstacles_ducks");
}

void ShootObstacles(Album& album) {
  // Made with the album's options, which turn drawing on for the screenshots. All four functions
  // use this one driver, so each must start a level before it takes a picture.
  LevelDriver level(album.Options());
  // Runs them in the order listed. They need the same signature, or the type of the list cannot be
  // deduced.
  for (const auto shoot : {ShootBlocks, ShootRubble, ShootFixtures, ShootGoalModes}) shoot(album, level);
}

// Nothing here refers to this object again; it is built during static initialisation. Its name is
// a text for `--only` to match.
const ShotGroup kObstacles("obstacles", &ShootObstacles);

}  // namespace
