// Strips of each special going off and of each combination, as the player starts them.

#include <fmt/format.h>

#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

constexpr int kFrames = 6;

/// The piece `moved` is dragged to the right onto `met`; a red one then completes a row of three.
struct Showing {
  const char* name;
  // `moved` and `met` are written in the board's text notation and fill the cells at columns 3 and
  // 4 of row 4.
  const char* moved;
  const char* met;
  // Seconds to run between the swipe and the start of the strip; `interval` is then the time
  // between its pictures.
  double firstFrame;
  double interval;
};

// For "area", the row r* g r r becomes g r* r r after the swipe, so the special goes off as part
// of a red match in columns 4 to 6. The pairs of specials avoid red: b* y* r r becomes y* b* r r,
// which lines up no three, so what is seen comes from the two pieces meeting.
constexpr Showing kMoves[] = {
    {"area", "r*", "g", 0.25, 0.08},
    {"row", "r-", "g", 0.3, 0.1},
    {"column", "r|", "g", 0.3, 0.1},
    {"candy", "candy", "g", 0.1, 0.22},
    {"rainbow", "@", "b", 0.4, 0.4},
    {"area_area", "b*", "y*", 0.3, 0.16},
    {"line_line", "b-", "y|", 0.25, 0.08},
    {"area_row", "b*", "y-", 0.3, 0.13},
    {"area_column", "b*", "y|", 0.3, 0.13},
    {"rainbow_area", "@", "b*", 0.4, 0.5},
    {"rainbow_line", "@", "b-", 0.4, 0.5},
    {"rainbow_rainbow", "@", "@", 0.8, 0.55},
    {"candy_candy", "candy", "candy", 0.35, 0.25},
    {"candy_line", "candy", "b-", 0.4, 0.27},
    {"candy_area", "candy", "b*", 0.4, 0.27},
    {"candy_rainbow", "candy", "@", 0.4, 0.45},
};

void ShootSpecials(Album& album) {
  LevelDriver level(album.Options());
  for (const Showing& move : kMoves) {
    // A new level is started for every entry, so nothing left by one special reaches the next
    // strip.
    level.Start({.board = fmt::format(R"(. . . .  .  . . . .
                                         . . . .  .  . . . .
                                         . . . .  .  . . . .
                                         . . . .  .  . . . .
                                         . . . {} {} r r y .
                                         . . . .  .  . . . .
                                         . . . .  .  . . . .
                                         . . . .  .  . . . .
                                         . . . .  .  . . . .)",
                                      move.moved, move.met),
                 .refill = true,
                 .row = {.drop_block_prob = "25,25,25,25,25,0"}});
    level.Swipe({3, 4}, {4, 4});
    level.Run(move.firstFrame);
    // Six pictures have five gaps between them: "rainbow_rainbow" covers 2.75 s at 0.55, while
    // "area" covers 0.4 s at 0.08.
    album.TakeSeries(level, fmt::format("special_{}", move.name), kFrames, move.interval);
  }
}

const ShotGroup kSpecials("specials", &ShootSpecials);

}  // namespace
