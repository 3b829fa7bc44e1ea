// Strips of the board's own moves: regions and rails, rubble and the dig scroll, and the slide to a road's next board.

#include "board/board_manager.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

// Three kinds of board movement are run one after another on the same board, so each strip starts
// from the arrangement the one before it left behind. Changing the order of the moves, or one of
// them, can change the pictures that follow.
void ShootRegions(Album& album, LevelDriver& level) {
  level.Start({.board = R"(.          .          .          -          -          -          - - -
                           .          X2         L          -          -          -          - - -
                           .          .          .          .          .          .          . . .
                           .          .          .          .          WV         X1         . . .
                           .          .          .          .          L          TN1        . . .
                           .          .          .          T2         .          .          . . .
                           .          .          .          .          .          .          . . .
                           .          .          .          .          .          .          . . .
                           RAIL1001   RAIL2001   X3+RAIL3001 RAIL4001  RAIL5001   RAIL0001   . . .)",
               .refill = true,
               .row = {.drop_block_prob = "25,25,25,25,25,0", .moving = "0868:32", .rotation = "44:3C"}});
  GameMain& game = LevelDriver::Game();
  // Each strip begins one interval after the game reports a running animation and takes four
  // pictures at that same interval. A longer interval therefore delays the first picture as well
  // as spreading out the rest.
  const auto shoot = [&](const char* name, Routine move, double interval) {
    game.StartRoutine(std::move(move));
    // Time is counted from the moment `animate` rises above zero, not from the call to
    // StartRoutine, so frames spent before the movement begins don't use up the strip.
    level.RunUntil([&] { return game.animate > 0; });
    level.Run(interval);
    album.TakeSeries(level, name, 4, interval);
    // The board has to come to rest here; otherwise `animate` could still be above zero from this
    // move, and the next wait would end at once.
    level.Settle();
  };
  shoot("region_rail", game.DoMoveRailBoard(), 0.1);
  shoot("region_moving", game.DoMoveBoard(true), 0.25);
  shoot("region_rotating", game.DoRotationBoard(true), 0.2);
}

void ShootDigging(Album& album, LevelDriver& level) {
  const TextLevel first{.board = R"(.     .     .        .        .        .        .        .        .
                                    .     .     .        .        .        .        .        .        .
                                    .     .     .        .        .        .        .        .        .
                                    .     .     .        .        .        .        .        .        .
                                    .     .     r        r        g        r        .        .        .
                                    .     .     O8.H1.B3 O8.H1.C1 O8.H1.B1 .        .        .        .
                                    O8.H1 O8.H2 O8.H3    O8.H2.C1 O8.H2.B1 O8.G2.T1 O8.S3.T1 O8.B1.T1 O8.H2.B2
                                    O8.H3 O8.H3 O8.H3    O8.H3    O8.H3    O8.H3    O8.H3    O8.H3    O8.H3
                                    -     O8.H1 O8.H1    O8.H1    O8.H1    O8.H1    O8.H1    O8.H1    -)",
                        .goals = "O8:9,O8.1:2,O8.2:2",
                        .mode = GoalTarget::Digging,
                        .refill = true,
                        .row = {.drop_block_prob = "0,25,25,25,25,25"}};
  // The same board is chained twice because the scroll needs a further board to bring in.
  level.Start(Chained({first, first}));
  album.Take(level, "dig_start");
  // The red at column 5 trades places with the green at column 4, so row 4 reads r r r in columns
  // 2 to 4, directly beside the O8 pieces of row 5.
  level.Swipe({5, 4}, {4, 4});
  level.Run(0.35);
  album.TakeSeries(level, "dig_blast", 4, 0.2);
  // The board scrolls by in less than half a second.
  level.RunUntil([] { return BoardManager::main->isProcessDigBoard; });
  // Four pictures 0.1 s apart span at most 0.4 s, which still fits within the scroll; the blast's
  // interval of 0.2 would run past its end.
  album.TakeSeries(level, "dig_scroll", 4, 0.1);
}

void ShootNextBoard(Album& album, LevelDriver& level) {
  const TextLevel road{.board = R"(. . . T1   . . . . .
                                   . . . T1   . . . . .
                                   . . . r+T1 r g r . .
                                   . . . T1   . . . . .
                                   . . . T1   . . . . .)",
                       .mode = GoalTarget::Ferrow,
                       .refill = true,
                       .row = {.drop_block_prob = "0,25,25,25,25,25", .road = "02:82"}};
  level.Start(Chained({road, road}));
  // Row 2 holds r r g r in columns 3 to 6. Swapping columns 6 and 5 gives three reds in columns 3
  // to 5, and the first of them stands on the T1 cell.
  level.Swipe({6, 2}, {5, 2});
  // The strip waits until the board manager holds an old slot group, because the time the match
  // takes beforehand is not part of the slide.
  level.RunUntil([] { return BoardManager::main->oldSlotGroup; });
  album.TakeSeries(level, "road_next_board", 4, 0.3);
}

// One driver serves the three functions, and each starts its own level first, so they don't depend
// on each other's boards. An exception in one of them still ends the whole callback and leaves the
// later strips untaken.
const ShotGroup kRegions("regions", [](Album& album) {
  LevelDriver level(album.Options());
  ShootRegions(album, level);
  ShootDigging(album, level);
  ShootNextBoard(album, level);
});

}  // namespace
