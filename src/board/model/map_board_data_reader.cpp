/*
 * Builds a board from the texts of one table row. The constructor hands each text to its own
 * reader through `table_text::ReadField`, along with the level's id and the field's name. Each
 * cell code goes to a `CellReader`, which takes the first token as the base and the others as
 * layers. Whatever a text leaves out keeps the default from the class, so the readers write only
 * what they find. Cells must be read before drops, since a drop list is accepted only for a cell
 * that has declared its generator.
 */
#include <fmt/format.h>

#include "board/model/map_board_data.h"
#include "board/model/map_data.h"
#include "board/model/table_text.h"

namespace {

using table_text::Digit;
using table_text::LenientInt;
using table_text::Malformed;
using table_text::Split;

void RequireLength(std::string_view text, std::size_t length) {
  if (text.size() < length) throw Malformed(text, fmt::format("needs at least {} characters", length));
}

// With "34" at the index, the cell is column 3, row 4. Throws when the text ends before the second
// digit.
BoardPosition CellAt(std::string_view text, std::size_t index) {
  RequireLength(text, index + 2);
  return {Digit(text[index]), Digit(text[index + 1])};
}

// The parts before and after the first ":".
std::pair<std::string_view, std::string_view> Halves(std::string_view text) {
  // Anything after a second colon is ignored.
  const auto parts = Split(text, ':');
  if (parts.size() < 2) throw Malformed(text, "needs a \":\"");
  return {parts[0], parts[1]};
}

// In a layer token, -1 stands for "not set".
void SetLevel(int& level, std::string_view text) {
  if (const int value = LenientInt(text); value != -1) level = value;
}

// Reads the tokens of one cell code.
class CellReader {
 public:
  // Keeps a reference, so the board must outlive the reader. `ReadCells` makes a new reader for
  // each code.
  CellReader(MapBoardData& target, BoardPosition position) : board(target), cell(position) {}

  void Read(std::string_view code) {
    const auto tokens = Split(code, ':');
    board.slots[cell] = tokens[0] != "0";
    if (!board.slots[cell]) return;

    // The base goes first, because the test below depends on the block it sets.
    ReadBase(tokens[0]);
    if (tokens.size() > 1 && MapData::IsNumberChocolate(board.blocks[cell])) {
      board.inOrder[cell] = LenientInt(tokens[1]);
    }
    // Starts at 1 even for numbered chocolate, whose number then passes through `ReadLayer` and
    // matches no branch there.
    for (std::size_t i = 1; i < tokens.size(); ++i) ReadLayer(tokens[i]);
  }

 private:
  // Other first letters, such as the writer's "R" for any colour, change nothing and leave the
  // default code.
  void ReadBase(std::string_view token) {
    if (token.starts_with('E')) {
      board.chips[cell] = MapBoardData::kNoChip;
    } else if (token.starts_with('N')) {
      ReadPiece(token);
    } else if (token.starts_with('O')) {
      board.blocks[cell] = MapData::GetBlockTypeFromString(token);
    }
  }

  // "N3" is colour 3, "N0" is any colour, and a third character names the powerup. "N-1" keeps the
  // defaults.
  void ReadPiece(std::string_view token) {
    if (token == "N-1") return;
    const auto color = table_text::ParseInt(token.substr(1, 1));
    if (!color) throw Malformed(token, "needs a colour digit after the N");
    if (*color > kColorCount) {
      throw Malformed(token, fmt::format("is a gem of no colour: the colours are 1 to {}, and 0 is any", kColorCount));
    }
    board.chips[cell] = *color;
    if (token.size() > 2) board.powerUps[cell] = MapData::GetPowerupFromLetter(token[2]);
  }

  // The order of the tests matters: ribbon and rail tokens also start with R, so they must be
  // caught before the general four-character R token.
  void ReadLayer(std::string_view token) {
    if (ReadFlag(token)) return;
    if (token.starts_with("RBN")) {
      RequireLength(token, 5);
      SetLevel(board.ribbon[cell], token.substr(3, 2));
      // "RBN02.1" has exactly seven characters: ribbon 2 and, after the dot, knot 1. With any
      // other length the knot is not read.
      if (token.size() == 7) SetLevel(board.knot[cell], token.substr(6));
    } else if (token.starts_with("YARN")) {
      board.yarn[cell] = true;
      if (token.size() == 6) SetLevel(board.clothButton[cell], token.substr(5));
    } else if (token.starts_with("RAIL")) {
      // "RAIL3405" leads to column 3, row 4 and shows image 5. "RAIL34" leaves the image at its
      // default.
      const BoardPosition next = CellAt(token, 4);
      board.SetRailNextPosition(cell.x, cell.y, next.x, next.y);
      if (token.size() == 8) SetLevel(board.railImage[cell], token.substr(6));
    } else if (token.starts_with("TN")) {
      RequireLength(token, 3);
      board.tunnel[cell] = Digit(token[2]);
    } else if (token.starts_with('D')) {
      ReadFallDirection(token);
    } else if (token.starts_with('O')) {
      ReadObstacleLayer(token);
    } else if (token.starts_with('R') && token.size() == 4) {
      const auto [h, w] = CellAt(token, 2);
      if (w != 0 && h != 0) board.SetRescueBear(cell.x, cell.y, w, h);
    } else if (token == "G") {
      board.AddGeneratorDropList(cell);
    } else if (token == "GS") {
      board.AddGeneratorSpecialDropList(cell);
    } else if (token == "B1" || token == "B2") {
      board.rockCandyTile[cell] = Digit(token[1]);
    }
  }

  // The member pointer tells which grid a token sets, so another plain flag needs only another row
  // in the table. Prefix rows also accept longer tokens such as "J1", while the others must match
  // whole.
  bool ReadFlag(std::string_view token) {
    struct Flag {
      std::string_view token;
      Grid<bool> MapBoardData::*grid;
      bool isPrefix = false;
    };
    static constexpr auto kFlags = std::to_array<Flag>({
        {"SAFE", &MapBoardData::safeObsSlot, true},
        {"J", &MapBoardData::jellyTile, true},
        {"MK", &MapBoardData::milkTile},
        {"WH", &MapBoardData::wallsH},
        {"WV", &MapBoardData::wallsV},
        {"BDS", &MapBoardData::bringDownGenerator},
        {"BDE", &MapBoardData::bringDownGoal},
    });
    for (const Flag& flag : kFlags) {
      if (flag.isPrefix ? token.starts_with(flag.token) : token == flag.token) {
        (board.*flag.grid)[cell] = true;
        return true;
      }
    }
    return false;
  }

  // "DL" falls left, while "DDL" falls down with a lock: the lock is looked for only in the third
  // character. An unknown letter keeps the default direction.
  void ReadFallDirection(std::string_view token) {
    RequireLength(token, 2);
    if (const auto index = MapBoardData::kDropDirectionLetters.find(token[1]); index != std::string_view::npos) {
      board.dropDirection[cell] = static_cast<DropDirection>(index);
    }
    if (token.size() == 3 && token[2] == 'L') board.dropLock[cell] = true;
  }

  // Replaces a block that the base may have set. The numbers of a pastry bag follow after dots,
  // first `param1`, then `param2`.
  void ReadObstacleLayer(std::string_view token) {
    board.blocks[cell] = MapData::GetBlockTypeFromString(token);
    if (board.blocks[cell] != IBlockType::PastryBag) return;
    const auto parts = Split(token, '.');
    if (parts.size() < 3) throw Malformed(token, "is a pastry bag without its two numbers");
    board.param1[cell] = LenientInt(parts[1]);
    board.param2[cell] = LenientInt(parts[2]);
  }

  MapBoardData& board;
  BoardPosition cell;
};

// A gate written with more than two characters, such as "-1-1", is not set.
void ReadGate(std::string_view text, int& x, int& y) {
  if (text.size() > 2) return;
  const BoardPosition cell = CellAt(text, 0);
  x = cell.x;
  y = cell.y;
}

void ReadRoad(MapBoardData& board, std::string_view text) {
  const auto [entrance, exit] = Halves(text);
  ReadGate(entrance, board.gateEnterX, board.gateEnterY);
  ReadGate(exit, board.gateExitX, board.gateExitY);
}

void ReadCells(MapBoardData& board, std::string_view text) {
  const auto codes = Split(text, ',');
  if (codes.size() > kBoardCellCount) {
    throw Malformed(text, fmt::format("has {} cells, and a board has {}", codes.size(), kBoardCellCount));
  }
  // Codes run row by row, the first `kBoardWidth` of them filling row 0. A short list leaves the
  // remaining cells at their defaults.
  int index = 0;
  for (const std::string_view code : codes) {
    CellReader(board, {index % kBoardWidth, index / kBoardWidth}).Read(code);
    ++index;
  }
}

// "1254:23" describes a region that starts at column 1, row 2, has its target at column 5, row 4,
// and is 2 wide and 3 high.
void ReadMovingRegions(MapBoardData& board, std::string_view text) {
  for (const std::string_view item : Split(text, ',')) {
    const auto [places, extent] = Halves(item);
    const BoardPosition start = CellAt(places, 0);
    const BoardPosition target = CellAt(places, 2);
    const BoardPosition size = CellAt(extent, 0);
    board.listMovingSlot.emplace_back(start.x, start.y, target.x, target.y, size.x, size.y);
  }
}

// "44:3C" is a square of size 3 centred on column 4, row 4 with the clockwork flag set. An even
// size sets `isGrid`, an odd one clears it.
void ReadRotatingRegions(MapBoardData& board, std::string_view text) {
  for (const std::string_view item : Split(text, ',')) {
    const auto [place, turn] = Halves(item);
    const BoardPosition centre = CellAt(place, 0);
    RequireLength(turn, 2);
    const int size = Digit(turn[0]);
    board.listRotationSlot.emplace_back(size % 2 == 0, centre.x, centre.y, size, turn[1] == 'C');
  }
}

// Weights replace the defaults by position, so "40,60" yields 40, 60, 25, 25, 0, 0. A seventh
// weight would run past the array and is refused.
void ReadColorWeights(MapBoardData& board, std::string_view text) {
  const auto weights = Split(text, ',');
  if (weights.size() > kColorCount) throw Malformed(text, "has more weights than there are colours");
  for (std::size_t i = 0; i < weights.size(); ++i) board.dropBlockProb[i] = LenientInt(weights[i]);
}

// The entries of a drop item, without the prefix that names its cell.
std::vector<std::string_view> DropEntries(std::string_view item, std::size_t prefixLength) {
  // No colon follows the prefix, so it sticks to the first entry: "34|N1:N2" splits into "34|N1"
  // and "N2", and cutting three characters leaves N1 and N2.
  auto entries = Split(item, ':');
  RequireLength(entries[0], prefixLength);
  entries[0].remove_prefix(prefixLength);
  return entries;
}

// "GS|34|N1-50:N1H-10" gives weight 50 to entry 0 and weight 10 to entry 6. The name picks the
// entry, so the pieces may come in any order. A cell that declared no special generator is skipped
// without an error.
void ReadWeightedDrops(MapBoardData& board, std::string_view item) {
  const BoardPosition cell = CellAt(item, 3);
  if (!board.dicGeneratorSpecialDropBlock.contains(cell)) return;
  for (const std::string_view entry : DropEntries(item, 6)) {
    const auto parts = Split(entry, '-');
    const int index = MapBoardData::GetGeneratorSpecialBlockIndex(parts[0]);
    if (index < 0) throw Malformed(entry, "names no piece that a special generator can drop");
    if (parts.size() < 2) throw Malformed(entry, "needs a \"-\" and a weight");
    board.SetGeneratorSpecialDropBlock(cell, index, parts[0], LenientInt(parts[1]));
  }
}

void ReadScriptedDrops(MapBoardData& board, std::string_view item) {
  const BoardPosition cell = CellAt(item, 0);
  if (!board.dicGeneratorDropBlock.contains(cell)) return;
  const auto entries = DropEntries(item, 3);
  if (entries.size() > kScriptedDropCount) {
    throw Malformed(item, fmt::format("lists more than {} pieces", kScriptedDropCount));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A "0" leaves its place at the default but still counts, so in "34|N1:0:N2" the N2 lands at
    // index 2.
    if (entries[i] != "0") board.SetGeneratorDropBlock(cell, static_cast<int>(i), entries[i]);
  }
}

void ReadDrops(MapBoardData& board, std::string_view text) {
  for (const std::string_view item : Split(text, ',')) {
    // Passes over empty items, such as one after a closing comma, and a bare cell like "34|" that
    // lists no pieces.
    if (item.size() < 4) continue;
    if (item.starts_with("GS|")) {
      ReadWeightedDrops(board, item);
    } else {
      ReadScriptedDrops(board, item);
    }
  }
}

// Parameters are parted by slashes. Everything but a `Tutorial` with exactly four numbers is
// passed over without an error.
void ReadParameters(MapBoardData& board, std::string_view text) {
  for (const std::string_view parameter : Split(text, '/')) {
    const auto parts = Split(parameter, ':');
    if (!parameter.starts_with("Tutorial") || parts.size() != 2) continue;
    const auto numbers = Split(parts[1], ',');
    if (numbers.size() != 4) continue;
    board.tutorial1X = LenientInt(numbers[0]);
    board.tutorial1Y = LenientInt(numbers[1]);
    board.tutorial2X = LenientInt(numbers[2]);
    board.tutorial2Y = LenientInt(numbers[3]);
  }
}

}  // namespace

MapBoardData::MapBoardData(const PacketGameMapData& packetData) {
  const auto read = [&](const char* field, std::string_view text, auto reader) {
    table_text::ReadField(packetData.gid, field, text, [&](std::string_view content) { reader(*this, content); });
  };
  read("road", packetData.road, ReadRoad);
  read("board_data", packetData.board_data, ReadCells);
  read("moving", packetData.moving, ReadMovingRegions);
  read("rotation", packetData.rotation, ReadRotatingRegions);
  read("drop_block_prob", packetData.drop_block_prob, ReadColorWeights);
  read("drop", packetData.drop, ReadDrops);  // after the cells, which declare the generators
  read("map_param", packetData.map_param, ReadParameters);
}
