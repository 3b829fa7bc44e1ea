#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/model/board_enums.h"
#include "board/model/table_rows.h"

class MapData;

/// A level whose board is drawn in text, top row first, with its bottom left word on cell (0, 0):
///
///     TextLevel{.board = R"(b  r   -
///                           r  g+L r
///                           y  X2  r*+T1)"}
///
/// Its words are those of docs/levels.md: `.` `_` `-`, the gems `r` `o` `y` `g` `b` `p` `?` with `-` `|` `*` `~`,
/// `@` `candy` `plan` `cracker`, `L` `X1` to `X3` `T1` `T2` `P` `M` `in` `out` `^` `<` `>` `!` `G` `safe`, `crow`
/// `magic` `friend` `slime` `carton` `pocket` and `Y` to `Y3`. Any other word is taken as a token of the board table,
/// such as `O3.1` or `WH`.
struct TextLevel {
  std::string board;
  std::string goals = "N6:999";  ///< As in the level table; by default one that is out of reach.
  int moves = 20;
  GoalTarget mode = GoalTarget::Score;
  bool refill = false;    ///< The top cell of each column is a generator.
  bool shuffles = false;  ///< A board without a move is shuffled, as in the game.
  int number = 12;        ///< A level that has no tutorial.
  std::string modeParameters;
  PacketGameMapData row;  ///< The other fields of the board's row, such as `road` or `drop_block_prob`.

  /// Throws `LevelError` when the game refuses it.
  std::shared_ptr<MapData> ToModel() const;
};

/// The first level, with the boards of the others following its own. The tables cannot describe such a level.
std::shared_ptr<MapData> Chained(std::initializer_list<TextLevel> boards);

/// The running board in the same words, as far to the right and up as it has cells. Layers are left out, and an
/// obstacle without a word is `#` and its number. Slime over a piece is `S`, a pastry bag `bag`, all yarn `Y`.
std::string ReadBoard();
/// A drawing with the spacing that `ReadBoard` uses, for comparing the two.
std::string Drawn(std::string_view drawing);
