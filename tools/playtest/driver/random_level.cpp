/*
 * Builds a level as text from a seed, for levels that no one would draw by hand. LevelMaker first
 * settles the shape of the board, then how pieces fall, then where they enter, and only then
 * scatters contents and layers and picks goals from what it managed to place. Fill and Cover are
 * the gate for words on cells and refuse what does not fit, so most steps simply try and move on.
 * AsSource turns a level into an initializer that can be pasted into code.
 */
#include "playtest/driver/random_level.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/model/map_data.h"
#include "board/model/table_text.h"
#include "engine/base/random.h"

namespace {

using enum GoalTarget;

// Rows are counted from the bottom, so the first step leads down.
constexpr std::array<BoardPosition, 4> kFallSteps{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}}};  // by DropDirection
// Score stands three times among nine, so a third of the levels have it.
constexpr std::array kModes{Score, Score, Score, BringDown, Ferrow, RescueGingerMan, Jelly, Digging, CollectCracker};

/// In `word`, % stands for a number from 1 to 6 and # for one from 1 to 3.
struct Ingredient {
  std::string_view word;
  std::string_view goal;  ///< Empty where nothing in play counts it, as for bags, chameleons and saws.
  int most;               ///< On one board.
};

constexpr auto kObstacles = std::to_array<Ingredient>({
    {"L", "O1", 10},
    {"O2.#", "O2", 10},
    {"O3.%", "", 3},
    {"O4", "O4", 3},
    {"O7", "O7", 3},
    {"O6.#.#", "", 2},
    {"O9", "", 2},
    {"O12", "N0P", 2},
    {"O11.%.H#", "O11", 5},
    {"O8.H#", "", 8},
    {"O8.H#.C1", "O8", 4},
    {"O8.H#.B1", "", 4},
    {"O8.H#.B2", "", 1},
    {"O8.H#.B3", "", 4},
    {"O8.G#.T1", "O8.1", 2},
    {"O8.S#.T1", "O8.2", 2},
    {"O8.B#.T1", "O8.3", 2},
});

constexpr auto kPieces = std::to_array<Ingredient>({
    {"?-", "N0H", 5},
    {"?|", "N0V", 5},
    {"?*", "N0B", 5},
    {"@", "N0W", 4},
    {"candy", "", 6},
    {"?~", "", 5},
    {"_", "", 6},
    {"N%", "", 12},
    {"?*+L", "", 2},
    {"@+L", "", 1},
    {"candy+L", "", 1},
});

// Rows that name the same goal add to one count, as T1 and T2 do here.
constexpr auto kLayers = std::to_array<Ingredient>({
    {"T1", "B", 16},
    {"T2", "B", 10},
    {"WH", "", 8},
    {"WV", "", 8},
    {"TN%", "", 5},
    {"SAFE", "", 6},
    {"G", "", 3},
});

// Good for one level: Make adds to the members and does not clear them, so a second call would
// build on the first.
class LevelMaker {
 public:
  explicit LevelMaker(std::uint64_t seed) : dice(seed) {}

  // The order of the steps carries meaning: each relies on what earlier ones left in the cells. As
  // they also share one generator, moving a step or adding a draw gives every seed another level.
  TextLevel Make() {
    level.mode = Pick(kModes);
    level.moves = Roll(5, 16);
    level.shuffles = true;
    ChooseColors();
    CutGaps();
    if (level.mode != Digging && Chance(0.35)) Repeat(2, &LevelMaker::AddMovingRegion);
    if (Chance(0.35)) Repeat(2, &LevelMaker::AddSquare);
    if (Chance(0.35)) Repeat(2, &LevelMaker::AddRail);
    if (Chance(0.25)) Repeat(3, &LevelMaker::AddYarn);
    if (Chance(0.2)) AddNumbers();
    ChooseFalls();
    AddGenerators();
    AddModeFurniture();
    Sprinkle(kObstacles, 0.17, &LevelMaker::Fill);
    Sprinkle(kPieces, 0.3, &LevelMaker::Fill);
    Sprinkle(kLayers, 0.3, &LevelMaker::Cover);
    ChooseGoals();
    level.board = Drawing();
    return level;
  }

 private:
  struct Cell {
    bool exists = true;
    std::string content;
    std::vector<std::string> layers;
    // Index into kFallSteps.
    std::size_t fall = 0;
    bool isRail = false;
    bool inRegion = false;
  };

  bool Chance(double probability) { return dice.Value() < probability; }
  // Both ends included, unlike Range: Roll(1, 3) gives 1, 2 or 3.
  int Roll(int least, int most) { return dice.Range(least, most + 1); }
  template <class List>
  typename List::value_type Pick(const List& list) {
    return list.at(static_cast<std::size_t>(Roll(0, static_cast<int>(list.size()) - 1)));
  }
  void Repeat(int most, void (LevelMaker::*step)()) {
    for (int times = Roll(1, most); times > 0; --times) (this->*step)();
  }
  BoardPosition AnyCell() { return Pick(kBoardCells); }
  CellRect AnyArea(int width, int height) {
    // The rectangle is given by its top row, and rows count upwards. With height 3 the top is at
    // least 2, which keeps the bottom on the board.
    return {Roll(0, kBoardWidth - width), Roll(height - 1, kBoardHeight - 1), width, height};
  }
  CellRect AnyAreaUpTo(int least, int most) {
    // Drawn in a statement of its own, since the order in which function arguments are evaluated
    // is not fixed.
    const int width = Roll(least, most);
    return AnyArea(width, Roll(least, most));
  }
  bool Exists(BoardPosition cell) const { return IsInsideBoard(cell.x, cell.y) && cells[cell].exists; }
  // Negative steps go against the fall. The cell itself must lie on the board, but the result may
  // not, so callers test it with Exists.
  BoardPosition Along(BoardPosition cell, int steps) const {
    const BoardPosition step = kFallSteps.at(cells[cell].fall);
    return {cell.x + step.x * steps, cell.y + step.y * steps};
  }

  // A cell holds one content, and the first to come keeps it. Callers use the result to count only
  // what was really placed.
  bool Fill(BoardPosition cell, std::string word) {
    if (!Exists(cell) || !cells[cell].content.empty()) return false;
    cells[cell].content = std::move(word);
    return true;
  }
  bool Cover(BoardPosition cell, std::string word) {
    // Different layers pile up, but the same word is not put on a cell twice.
    if (!Exists(cell) || std::ranges::count(cells[cell].layers, word) > 0) return false;
    cells[cell].layers.push_back(std::move(word));
    return true;
  }

  void Sprinkle(std::span<const Ingredient> ingredients, double probability,
                bool (LevelMaker::*put)(BoardPosition, std::string)) {
    for (const auto& [pattern, goal, most] : ingredients) {
      if (!Chance(probability)) continue;
      // Counts attempts, not successes: a word that finds its cell missing or taken is lost, so
      // the board may hold fewer.
      for (int count = Roll(1, most); count > 0; --count) {
        std::string word(pattern);
        for (char& letter : word) {
          // Each sign is rolled by itself, so O6.#.# may become O6.2.3.
          if (letter == '#' || letter == '%')
            letter = static_cast<char>('0' + Roll(1, letter == '#' ? 3 : kColorCount));
        }
        // Only placed words are counted, which keeps the goals drawn later within what the board
        // holds.
        if ((this->*put)(AnyCell(), word) && !goal.empty()) ++offers[goal];
      }
    }
  }

  void ChooseColors() {
    std::array<int, kColorCount> weights{};
    // At least the first four colours get a weight and the rest stay at 0, for example
    // 24,30,21,27,0,0.
    for (int& weight : std::span(weights).first(static_cast<std::size_t>(Roll(4, kColorCount)))) weight = Roll(20, 30);
    level.row.drop_block_prob = fmt::format("{}", fmt::join(weights, ","));
  }

  void CutGaps() {
    for (int count = Roll(0, 4); count > 0; --count) {
      for (const BoardPosition cell : AnyAreaUpTo(1, 3).Cells()) cells[cell].exists = false;
    }
  }

  /// No position may belong to two regions.
  bool Claim(const std::vector<BoardPosition>& positions) {
    // All positions are tested before one is marked, so a refused claim leaves no trace.
    if (std::ranges::any_of(positions, [&](BoardPosition cell) { return cells[cell].inRegion; })) return false;
    for (const BoardPosition cell : positions) cells[cell].inRegion = true;
    return true;
  }

  void AddMovingRegion() {
    const CellRect start = AnyAreaUpTo(1, 4);
    const CellRect target = AnyArea(start.width, start.height);
    // Start and target are claimed together and may overlap each other, but no other region.
    std::vector<BoardPosition> both = start.Cells();
    std::ranges::copy(target.Cells(), std::back_inserter(both));
    if (!Claim(both)) return;
    // Clears the way: target cells outside the start become gaps, and those shared with it stay as
    // they are. From columns 0-1 to columns 1-2, only column 2 is emptied.
    for (const BoardPosition cell : target.Cells()) cells[cell].exists &= start.Contains(cell.x, cell.y);
    const MapDataMovingSlot region(start.left, start.top, target.left, target.top, start.width, start.height);
    table_text::Append(level.row.moving, ',', region.GetJsonFormat());
  }

  void AddSquare() {
    const int size = Roll(2, 5);
    const CellRect area = AnyArea(size, size);
    if (!Claim(area.Cells())) return;
    // Remembered for ChooseFalls, which has to give each square a single way of falling.
    squares.push_back(area);
    // Halves are rounded down. Size 5 from column 2 gives its middle column 4; size 4 has no
    // middle, and gives column 4, just right of the centre.
    const MapDataRotationSlot square(size % 2 == 0, area.left + size / 2, area.Bottom() + size / 2, size, Chance(0.5));
    table_text::Append(level.row.rotation, ',', square.GetJsonFormat());
  }

  /// Round the edge of a rectangle, or along a line and back by a jump. It jumps over gaps and other rails too.
  void AddRail() {
    const CellRect area = AnyAreaUpTo(1, 7);
    std::vector<BoardPosition> ring;
    for (int x = area.left; x <= area.Right(); ++x) ring.emplace_back(x, area.top);
    for (int y = area.top - 1; y >= area.Bottom(); --y) ring.emplace_back(area.Right(), y);
    // A single row or column is complete already; going on would list its cells twice. For 3 by 2
    // the four runs give 3, 1, 2 and 0 cells, each once.
    if (area.width > 1 && area.height > 1) {
      for (int x = area.Right() - 1; x >= area.left; --x) ring.emplace_back(x, area.Bottom());
      for (int y = area.Bottom() + 1; y < area.top; ++y) ring.emplace_back(area.left, y);
    }
    // Done before the cells are linked, so that each rail names a next cell which is part of the
    // ring.
    std::erase_if(ring, [&](BoardPosition cell) { return !Exists(cell) || cells[cell].isRail; });
    if (Chance(0.5)) std::ranges::reverse(ring);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // The remainder leads the last cell back to the first; a ring of one cell leads to itself.
      const BoardPosition next = ring[(i + 1) % ring.size()];
      cells[ring[i]].isRail = Cover(ring[i], fmt::format("RAIL{}{}{:02}", next.x, next.y, Roll(1, 16)));
    }
  }

  /// Threads may cross and share buttons.
  void AddYarn() {
    const int length = Roll(2, 6);
    const std::vector<BoardPosition> line = (Chance(0.5) ? AnyArea(length, 1) : AnyArea(1, length)).Cells();
    // One missing cell gives up the whole thread, so no thread is broken by a gap.
    if (!std::ranges::all_of(line, [&](BoardPosition cell) { return Exists(cell); })) return;
    for (const BoardPosition cell : line) {
      // May be refused where the cell already has a content; the thread is laid over it all the
      // same.
      Fill(cell, "_");
      Cover(cell, cell == line.front() || cell == line.back() ? fmt::format("YARN_{}", Roll(1, 3)) : "YARN");
    }
  }

  void AddNumbers() {
    int number = 1;
    for (int count = Roll(1, 6); count > 0; --count) {
      if (!Fill(AnyCell(), fmt::format("O13.{}+{}", Roll(0, 4), number))) continue;
      ++offers["O13"];
      // Rises only after a number was placed, and not every time, so the numbers begin at 1
      // without a hole but may repeat: 1, 2, 2, 3.
      number += Chance(0.8) ? 1 : 0;
    }
  }

  void ChooseFalls() {
    const auto fallIn = [&](const CellRect& area) {
      const auto fall = static_cast<std::size_t>(Roll(0, 3));
      for (const BoardPosition cell : area.Cells()) cells[cell].fall = fall;
    };
    // The whole board comes first, so that the smaller areas can override it.
    if (Chance(0.3)) fallIn(AnyArea(kBoardWidth, kBoardHeight));
    for (int count = Chance(0.35) ? Roll(1, 5) : 0; count > 0; --count) fallIn(AnyAreaUpTo(1, 5));
    // A turning square keeps its cells' ways of falling, so they must all be one.
    for (const CellRect& square : squares) {
      // Squares never overlap, as Claim sees to that, so levelling one cannot disturb another.
      const std::size_t fall = cells[square.Cells().front()].fall;
      for (const BoardPosition cell : square.Cells()) cells[cell].fall = fall;
    }
    const double lockShare = Chance(0.2) ? 0.3 : 0;
    for (const BoardPosition cell : kBoardCells) {
      const bool locked = Chance(lockShare);
      const char letter = MapBoardData::kDropDirectionLetters.at(cells[cell].fall);
      // Falling down unlocked is left unwritten. A locked cell gets its word in any case: DDL for
      // one that falls down.
      if (locked || letter != 'D') Cover(cell, fmt::format("D{}{}", letter, locked ? "L" : ""));
    }
  }

  std::string Script() {
    constexpr std::array kEntries{"0", "N1", "N2", "N3B", "N4H", "N2V", "N0W", "N0L", "N0R"};
    std::string script;
    for (int count = Roll(1, kScriptedDropCount); count > 0; --count) table_text::Append(script, ':', Pick(kEntries));
    return script;
  }

  /// Most lines of fall begin with a generator.
  void AddGenerators() {
    const double fedShare = Chance(0.8) ? 1 : 0.6;
    const double oddShare = Chance(0.4) ? 0.3 : 0;
    for (const BoardPosition cell : kBoardCells) {
      const BoardPosition before = Along(cell, -1);
      // A cell begins a line if the one before it is missing or falls elsewhere. If the cell above
      // falls to the right, nothing arrives here from it. Exists has to be asked first, because
      // Along looks the cell up.
      if (!Exists(cell) || (Exists(before) && Along(before, 1) == cell) || !Chance(fedShare)) continue;
      generators.push_back(cell);
      if (Chance(oddShare)) {
        Cover(cell, "GS");
        const std::string_view extra = MapBoardData::blockListNames.at(static_cast<std::size_t>(Roll(4, 26)));
        // A GS cell always gets an entry in the drop table, while a plain G has one only now and
        // then.
        table_text::Append(level.row.drop, ',',
                           fmt::format("GS|{}{}=N1-25:N2-25:N3-25:N4-25:{}-{}", cell.x, cell.y, extra, Roll(1, 8)));
      } else {
        Cover(cell, "G");
        if (Chance(oddShare)) table_text::Append(level.row.drop, ',', fmt::format("{}{}={}", cell.x, cell.y, Script()));
      }
    }
  }

  // Runs after AddGenerators, because AddChutes needs the list of generators. Modes that set no
  // modeGoal leave the choice to ChooseGoals.
  void AddModeFurniture() {
    if (level.mode == BringDown) AddChutes("plan", "N0D");
    if (level.mode == CollectCracker) AddMilk();
    if (level.mode == Ferrow) AddRoad();
    if (level.mode == RescueGingerMan) Repeat(3, &LevelMaker::AddFigure);
    if (level.mode == Digging) level.modeParameters = fmt::format("Direction:{}", Roll(1, 4));
    if (level.mode == Jelly) {
      for (int count = Roll(1, 8); count > 0; --count) Cover(AnyCell(), "P");
      modeGoal = fmt::format("J:{}", Roll(8, 50));
    }
  }

  void AddChutes(const char* piece, const char* goal) {
    for (const BoardPosition cell : generators) {
      if (Chance(0.5)) Cover(cell, "in");
    }
    for (const BoardPosition cell : kBoardCells) {
      // Exits go mostly where the next cell of the fall is missing, and rarely in mid-fall. Cover
      // turns down the cells that are gaps.
      if (Chance(Exists(Along(cell, 1)) ? 0.04 : 0.8)) Cover(cell, "out");
    }
    for (int count = Roll(0, 3); count > 0; --count) Fill(AnyCell(), piece);
    level.modeParameters = fmt::format("KeepShow:{}", Roll(1, 4));
    // Not tied to the number of pieces placed above, which may be none.
    modeGoal = fmt::format("{}:{}", goal, Roll(1, 5));
  }

  void AddMilk() {
    AddChutes("cracker", "N0O");
    const int depth = Roll(1, 6);
    // Fills the bottom rows: a depth of 3 starts at row 2 and covers rows 0 to 2.
    for (const BoardPosition cell : CellRect{0, depth - 1, kBoardWidth, depth}.Cells()) Cover(cell, "M");
    for (int count = Roll(1, 8); count > 0; --count) Fill(AnyCell(), "O10");
  }

  void AddRoad() {
    level.row.road = fmt::format("0{}:8{}", Roll(0, 8), Roll(0, 8));
    for (const BoardPosition cell : kBoardCells) {
      if (Chance(0.5)) Cover(cell, "T1");
    }
    int friends = 0;
    for (int count = Roll(1, 4); count > 0; --count) friends += Fill(AnyCell(), "O5") ? 1 : 0;
    // Asks for as many as found a place, but for at least one even if none did.
    modeGoal = fmt::format("O5:{}", std::max(friends, 1));
  }

  void AddFigure() {
    const int across = Roll(1, 3);
    const CellRect area = Chance(0.5) ? AnyArea(across, 2 * across) : AnyArea(2 * across, across);
    // Figures must not share cells, whereas the same ground may carry other layers.
    if (std::ranges::any_of(area.Cells(), [&](BoardPosition cell) { return buried.contains(cell); })) return;
    // Tried before anything is marked, so a figure whose top left cell is a gap leaves nothing
    // behind.
    if (!Cover({area.left, area.top}, fmt::format("RB{}{}", area.width, area.height))) return;
    for (const BoardPosition cell : area.Cells()) {
      buried.insert(cell);
      Cover(cell, "T1");
    }
    // Overwritten by each figure with the new total; it stays empty if none could be placed.
    modeGoal = fmt::format("RB:{}", ++figures);
  }

  /// Small enough, often, that the level is won and its bonus phase is played too.
  void ChooseGoals() {
    std::vector<std::string> goals;
    if (!modeGoal.empty()) goals.push_back(modeGoal);
    for (const auto& [goal, count] : offers) {
      // The map is sorted by name, so earlier names get the first chance at the three places. A
      // goal never asks for more than was counted.
      if (goals.size() < 3 && Chance(0.2)) goals.push_back(fmt::format("{}:{}", goal, Roll(1, count)));
    }
    // A level must have a goal, so this one is certain when there is no other. It may also come as
    // a fourth.
    if (goals.empty() || Chance(0.5)) goals.push_back(fmt::format("N1:{}", Roll(5, 60)));
    level.goals = fmt::format("{}", fmt::join(goals, ","));
  }

  std::string Drawing() const {
    std::string drawing;
    for (int y = kBoardHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kBoardWidth; ++x) {
        const Cell& cell = cells(x, y);
        std::string word = cell.content;
        for (const std::string& layer : cell.layers) table_text::Append(word, '+', layer);
        drawing += x == 0 ? "\n" : " ";
        // A gap is drawn as such whatever was put on it before. Elsewhere the content comes first
        // and the layers follow, as in N2+T1.
        drawing += !cell.exists ? "-" : word.empty() ? "." : word;
      }
    }
    return drawing;
  }

  engine::Generator dice;
  TextLevel level;
  Grid<Cell> cells;
  std::vector<CellRect> squares;  ///< Of the rotating regions.
  std::vector<BoardPosition> generators;
  std::set<BoardPosition> buried;
  int figures = 0;
  std::string modeGoal;
  // The keys are views into the tables above and into literals, which outlive the maker.
  std::map<std::string_view, int> offers;  ///< How many units of each goal the board holds.
};

}  // namespace

TextLevel RandomLevel(std::uint64_t seed) { return LevelMaker(seed).Make(); }

std::string AsSource(const TextLevel& level) {
  // Must follow the order in which the row declares its fields, since C++ accepts designated
  // initializers in that order only.
  const std::pair<const char*, const std::string&> fields[] = {
      {"drop", level.row.drop},         {"drop_block_prob", level.row.drop_block_prob},
      {"moving", level.row.moving},     {"road", level.row.road},
      {"rotation", level.row.rotation},
  };
  std::vector<std::string> row;
  for (const auto& [name, text] : fields) {
    // Empty fields are left out and so keep their defaults.
    if (!text.empty()) row.push_back(fmt::format(".{} = \"{}\"", name, text));
  }
  // The board goes into a raw string because it spans several lines, and the mode is written as
  // its number, so no names of modes are needed.
  return fmt::format(
      "TextLevel{{.board = R\"({})\",\n.goals = \"{}\", .moves = {}, .mode = GoalTarget{{{}}}, .shuffles = {}, "
      ".modeParameters = \"{}\",\n.row = {{{}}}}}",
      level.board, level.goals, level.moves, static_cast<int>(level.mode), level.shuffles, level.modeParameters,
      fmt::join(row, ", "));
}
