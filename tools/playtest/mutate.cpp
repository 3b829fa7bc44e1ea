// Plays the shipped levels with a few of their texts changed, token by token, to find the rows that the readers let
// through but the game cannot play.

#include <fmt/format.h>
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <nlohmann/json.hpp>
#include <set>

#include "board/model/map_data.h"
#include "board/model/table_text.h"
#include "core/tables/local_data_manager.h"
#include "core/tables/server_data_table.h"
#include "core/tables/table_json.h"
#include "playtest/commands.h"
#include "playtest/driver/level_player.h"
#include "playtest/jobs.h"

namespace {

using Items = std::vector<std::string>;

// An empty text and the word NULL both mean no items, so callers must expect an empty list before
// they use `front()` or pick an index.
Items SplitItems(std::string_view text, char separator) {
  if (text.empty() || text == "NULL") return {};
  const auto parts = table_text::Split(text, separator);
  return {parts.begin(), parts.end()};
}

// Empty items keep their place: "a", "" and "b" joined with a comma give "a,,b". An empty list
// gives an empty text, so a field that read NULL is written back as empty.
std::string Joined(const Items& items, char separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : std::string(1, separator)) + items[i];
  return text;
}

/// The shipped rows, and every item that some row of them holds in each field, to be put where another row has one.
struct Vocabulary {
  // Parallel to `boards`: RunMutate takes both rows with one index, so an entry must be added to
  // both or to neither.
  std::vector<PacketGameLevelData> levels;
  std::vector<PacketGameMapData> boards;  ///< The first board of each level, in the order of `levels`.

  std::vector<std::string> cells, bases, layers, modes, goalCodes, goalCounts, moving, rotation, roads, drops, weights,
      parameters;
  std::vector<int> moveCounts, gameModes;

  static Vocabulary Shipped() {
    // Not used by name, but it stays alive while the tables are read.
    const LevelDriver booted;
    Vocabulary words;
    const auto rows = ServerDataTable::ParseLevelRows(
        LocalDataManager::GetShippedContents(LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA));
    const auto boards = ServerDataTable::ParseBoardRows(
        LocalDataManager::GetShippedContents(LocalDataManager::FILE_NAME_TABLE_MAP_DATA));
    for (const PacketGameLevelData& level : rows) {
      // Only the board with `mid` 1 is taken. A level without one is skipped before either list
      // grows, which keeps the two in step.
      const auto board = std::ranges::find_if(
          boards, [&](const PacketGameMapData& each) { return each.gid == level.gid && each.mid == 1; });
      if (board == boards.end()) continue;
      words.levels.push_back(level);
      words.boards.push_back(*board);
      words.Learn(level, *board);
    }
    // Without a level, RunMutate would have no index to draw, and the number lists would be empty
    // when Pick draws from them.
    if (words.levels.empty()) throw std::runtime_error("the shipped tables have no level with a board");
    return words;
  }

 private:
  static void Add(std::vector<std::string>& list, const Items& items) {
    // Keeps the order of first appearance and drops repeats, so a token that many rows share is
    // drawn no more often than a rare one, and a seed picks the same token again.
    std::set<std::string> known(list.begin(), list.end());
    for (const std::string& item : items) {
      if (known.insert(item).second) list.push_back(item);
    }
  }

  // Sorts the parts of a row into the lists by their role. A cell `a:b:c` is kept whole in
  // `cells`, gives `a` to `bases`, and gives `b` and `c` to `layers`.
  void Learn(const PacketGameLevelData& level, const PacketGameMapData& board) {
    for (const std::string& cell : SplitItems(board.board_data, ',')) {
      Items tokens = SplitItems(cell, ':');
      if (tokens.empty()) continue;
      Add(cells, {cell});
      Add(bases, {tokens.front()});
      Add(layers, {tokens.begin() + 1, tokens.end()});
    }
    Add(modes, SplitItems(level.map_mode, ','));
    for (const std::string& goal : SplitItems(level.collect_data, ',')) {
      const Items parts = SplitItems(goal, ':');
      Add(goalCodes, {parts.front()});
      if (parts.size() > 1) Add(goalCounts, {parts[1]});
    }
    Add(moving, SplitItems(board.moving, ','));
    Add(rotation, SplitItems(board.rotation, ','));
    // The road is kept as one text and not split, because Whole later replaces it as one.
    Add(roads, {board.road});
    Add(drops, SplitItems(board.drop, ','));
    Add(weights, SplitItems(board.drop_block_prob, ','));
    Add(parameters, SplitItems(board.map_param, '/'));
    // Unlike the texts, these numbers keep their repeats, so a move count that many levels share
    // is drawn more often.
    moveCounts.push_back(level.move_count);
    gameModes.push_back(level.game_mode);
  }
};

/// Changes a level's rows a few tokens at a time, and says what it changed.
class Mutator {
 public:
  // Keeps only a reference to the vocabulary, which must outlive the mutator.
  Mutator(const Vocabulary& words, std::uint64_t seed) : words(words), dice(seed) {}

  std::vector<std::string> Mutate(PacketGameLevelData& level, PacketGameMapData& board) {
    std::vector<std::string> changes;
    // The upper bound of Range is not included, so this makes one to four changes. They apply one
    // after another: if two hit the same field, the second starts from what the first left. A draw
    // may also yield the old value.
    for (int count = 1 + dice.Range(0, 4); count > 0; --count) changes.push_back(MutateOnce(level, board));
    return changes;
  }

 private:
  static constexpr int kKinds = 13;

  std::string MutateOnce(PacketGameLevelData& level, PacketGameMapData& board) {
    // Draws 0 to 12, and 12 falls to `default`. A new case needs a higher kKinds, or it is not
    // reached. Cells take three of the thirteen draws, two of them for layers.
    switch (dice.Range(0, kKinds)) {
      case 0: return Cell(board, true);
      case 1:
      case 2: return Cell(board, false);
      case 3: return List("map_mode", level.map_mode, ',', words.modes, kModeValues);
      case 4: return Goals(level);
      case 5: return List("moving", board.moving, ',', words.moving, {});
      case 6: return List("rotation", board.rotation, ',', words.rotation, {});
      case 7: return Whole("road", board.road, words.roads);
      case 8: return List("drop", board.drop, ',', words.drops, {});
      case 9: return List("drop_block_prob", board.drop_block_prob, ',', words.weights, kNumbers);
      case 10: return Number("move_count", level.move_count, words.moveCounts, {0, -1, 1, 2, 3});
      case 11:
        // The 9 stands twice in the list and is drawn twice as often as its neighbours.
        return Number("game_mode", level.game_mode, words.gameModes, {-2, -1, 1, 2, 3, 4, 6, 7, 9, 9, 10, 11, 12, 99});
      default: return List("map_param", board.map_param, '/', words.parameters, kParameterValues);
    }
  }

  // Returns a reference into the list, which must not be empty. Replacement checks for that first,
  // and Number relies on Shipped having found at least one level.
  template <class List>
  const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(dice.Range(0, static_cast<int>(std::size(list))))];
  }

  /// Another character in one place, most often another digit; or a number in place of the whole token.
  std::string Tweaked(const std::string& token) {
    // The digits stand twice, so 20 of the 23 characters are digits and most tweaks still read as
    // a number.
    constexpr std::string_view kCharacters = "01234567890123456789x-.";
    // The test for an empty token comes first, so the index below is drawn only when there is a
    // character to change.
    if (token.empty() || dice.Value() < 0.1) return std::string(Pick(kNumbers));
    std::string changed = token;
    changed[static_cast<std::size_t>(dice.Range(0, static_cast<int>(token.size())))] = Pick(kCharacters);
    // About one token in ten also grows by a character at its end, which can push a number or a
    // code out of its range.
    if (dice.Value() < 0.1) changed += Pick(kCharacters);
    return changed;
  }

  /// A token of another row, one of `extra`, or this one tweaked.
  std::string Replacement(const std::string& token, const std::vector<std::string>& pool,
                          std::span<const std::string_view> extra) {
    // An ordinary token comes from the pool half the time, from `extra` in 15% and is tweaked in
    // 35%. For an empty one the draw stays below 0.7, so the shares are about 71%, 21% and 7%, and
    // the last gives a number. With an empty pool, its share falls to `extra`, and with both empty
    // everything is tweaked.
    const double draw = dice.Value() * (token.empty() ? 0.7 : 1);
    if (draw < 0.5 && !pool.empty()) return Pick(pool);
    if (draw < 0.65 && !extra.empty()) return std::string(Pick(extra));
    return Tweaked(token);
  }

  static std::string Change(std::string_view field, std::string_view before, std::string_view after) {
    return fmt::format("{}: \"{}\" to \"{}\"", field, before, after);
  }

  /// Replaces, tweaks, adds or drops one item of a separated list.
  std::string List(std::string_view field, std::string& text, char separator, const std::vector<std::string>& pool,
                   std::span<const std::string_view> extra) {
    Items items = SplitItems(text, separator);
    const std::string before = text;
    // 0 replaces, 1 tweaks, 2 adds and 3 drops. An empty list has nothing to replace or drop, so
    // it can only grow.
    const int action = items.empty() ? 2 : dice.Range(0, 4);
    if (action <= 1) {
      std::string& item = items[static_cast<std::size_t>(dice.Range(0, static_cast<int>(items.size())))];
      item = action == 0 ? Replacement(item, pool, extra) : Tweaked(item);
    } else if (action == 2) {
      const std::string added = Replacement("", pool, extra);
      // The added 1 allows the place after the last item. For two items the draw is 0, 1 or 2.
      items.insert(items.begin() + dice.Range(0, static_cast<int>(items.size()) + 1), added);
    } else {
      items.erase(items.begin() + dice.Range(0, static_cast<int>(items.size())));
    }
    text = Joined(items, separator);
    return Change(field, before, text);
  }

  std::string Whole(std::string_view field, std::string& text, const std::vector<std::string>& pool) {
    const std::string before = text;
    // One time in five the field is emptied, which neither the pool nor a tweak does reliably.
    // Otherwise it takes another row's text or is tweaked, as there are no extras.
    text = dice.Value() < 0.2 ? std::string() : Replacement(text, pool, {});
    return Change(field, before, text);
  }

  std::string Number(std::string_view field, int& number, const std::vector<int>& pool, std::vector<int> extra) {
    const int before = number;
    const double draw = dice.Value();
    // 40% take another level's number, 30% one of the extremes in `extra`, and 30% move by at most
    // 5 either way: 20 becomes something from 15 to 25, and may stay 20.
    number = draw < 0.4 ? Pick(pool) : draw < 0.7 ? Pick(extra) : before + dice.Range(-5, 6);
    return fmt::format("{}: {} to {}", field, before, number);
  }

  /// The base token of a cell, or one of its layer tokens.
  std::string Cell(PacketGameMapData& board, bool base) {
    Items cells = SplitItems(board.board_data, ',');
    // Pads a short row with "R" cells so that each index drawn below exists. A longer row keeps
    // its extra cells, though they are not chosen. The padding is written back even when only one
    // cell changes.
    cells.resize(std::max<std::size_t>(cells.size(), kBoardCellCount), "R");
    const int index = dice.Range(0, kBoardCellCount);
    std::string& cell = cells[static_cast<std::size_t>(index)];
    const std::string before = cell;
    Items tokens = SplitItems(cell, ':');
    // An empty cell gets a base, since the code below replaces `front()` and counts layers from
    // the second token on.
    if (tokens.empty()) tokens.emplace_back("R");
    // Three in ten base changes take over a whole cell of another row, layers included, so that
    // combinations that do occur are put in unusual places.
    if (base && dice.Value() < 0.3) {
      tokens = SplitItems(Pick(words.cells), ':');
    } else if (base) {
      tokens.front() = Replacement(tokens.front(), words.bases, kBaseTokens);
    } else {
      const int layerCount = static_cast<int>(tokens.size()) - 1;
      // 0 adds a layer, 1 replaces one and 2 removes one. A bare base can only gain a layer.
      const int action = layerCount == 0 ? 0 : dice.Range(0, 3);
      if (action == 0) {
        // The place is at least 1, so the base stays in front. With one layer the draw is 0 or 1,
        // which puts the new one before or after it.
        tokens.insert(tokens.begin() + 1 + dice.Range(0, layerCount + 1), Replacement("", words.layers, kLayerTokens));
      } else {
        std::string& layer = tokens[static_cast<std::size_t>(1 + dice.Range(0, layerCount))];
        action == 1 ? void(layer = Replacement(layer, words.layers, kLayerTokens)) : void(layer.clear());
        // A cleared layer is taken out of the list, or joining would leave two separators in a
        // row.
        std::erase(tokens, std::string());
      }
    }
    cell = Joined(tokens, ':');
    board.board_data = Joined(cells, ',');
    // Turns the index back into column and row: index 0 is 0,0 and index kBoardWidth is 0,1.
    return Change(fmt::format("board_data {},{}", index % kBoardWidth, index / kBoardWidth), before, cell);
  }

  std::string Goals(PacketGameLevelData& level) {
    Items goals = SplitItems(level.collect_data, ',');
    const std::string before = level.collect_data;
    if (goals.empty() || dice.Value() < 0.3) {
      // Changes whole goals here. The returned description is dropped because the one at the end
      // covers both steps, from the text before the first.
      List("collect_data", level.collect_data, ',', {}, kGoalItems);
      goals = SplitItems(level.collect_data, ',');
    }
    // The list can be empty even now, if the step above dropped the only goal.
    if (!goals.empty()) {
      std::string& goal = goals[static_cast<std::size_t>(dice.Range(0, static_cast<int>(goals.size())))];
      Items parts = SplitItems(goal, ':');
      // A goal without a count gets "1" so that there is a second part to change: "N1" becomes
      // "N1:1" unless the draw below alters it. Further parts are kept.
      parts.resize(std::max<std::size_t>(parts.size(), 2), "1");
      const bool code = dice.Value() < 0.5;
      std::string& part = parts[code ? 0 : 1];
      part = code ? Replacement(part, words.goalCodes, kGoalCodes) : Replacement(part, words.goalCounts, kNumbers);
      goal = Joined(parts, ':');
      level.collect_data = Joined(goals, ',');
    }
    return Change("collect_data", before, level.collect_data);
  }

  // Zero, a negative, one that does not read and the largest 32-bit int stand beside ordinary
  // numbers. The length is written out in each of these arrays, and one larger than the list would
  // add empty texts.
  static constexpr std::array<std::string_view, 10> kNumbers{"0",  "-1",  "1",    "9", "10",
                                                             "25", "100", "9999", "x", "2147483647"};
  // Numbers of the mode out of their range, and some that do not read.
  static constexpr std::array<std::string_view, 16> kModeValues{
      "Direction:0",  "Direction:5",         "Direction:x",   "Direction:-1",       "KeepShow:0", "KeepShow:-1",
      "KeepShow:99",  "Prob:0/0/1",          "Prob:-1/5/5",   "KeepShow:x",         "KeepShow:",  "KeepShow:2.5",
      "Prob:50/x/20", "ReducingMoveCount:x", "ThrowProb:1/x", "ReducingMoveCount:2"};
  // Codes beyond the run of their kind, of no kind, of no colour, and with blanks.
  static constexpr std::array<std::string_view, 10> kBaseTokens{"O2.9",  "O2.0", "O3.7",     "O2.4", "O13.7",
                                                                "O14.3", "O99",  "O11.7.H1", "N9",   "N7H"};
  static constexpr std::array<std::string_view, 5> kLayerTokens{"O99", "O2.9", "O6.3", "O8.H4", "N9"};
  static constexpr std::array<std::string_view, 9> kGoalCodes{"N0",  "N7", "O2.4",          "O8.4", "O13.7",
                                                              " J ", "",   "FerrowConnect", "O6"};
  // Whole goals whose count cannot be read or that have a part too many or too few, and goals that nothing counts.
  static constexpr std::array<std::string_view, 16> kGoalItems{
      "N1:20:4", "N1",     "N1:",  "N1:x",           "J:2.5",    "O2:5:",   "N3:0",  ":",
      "N1: 20",  " J : 5", "O6:3", "N1:99999999999", "N1:10000", "N1:9999", "N0L:2", "N0R:1"};
  static constexpr std::array<std::string_view, 4> kParameterValues{"Tutorial:9,9,8,8", "Tutorial:-1,0,0,0",
                                                                    "Tutorial:4,4,4,4", "Tutorial:0,0,8,8"};

  const Vocabulary& words;
  Generator dice;
};

/// How many attempts ended each way, shared by all the jobs.
struct Tally {
  // Atomic because several processes may add to the same counter at once.
  std::atomic<int> refused, win, lose, faults;
};

Tally& SharedTally() {
  // A shared mapping is seen by processes forked after this call, while ordinary memory would give
  // each its own copy and leave the parent's counts at zero. It must therefore be made before the
  // jobs start.
  void* memory = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("there is no memory to share between the jobs");
  return *new (memory) Tally{};
}

}  // namespace

bool RunMutate(const MutateArguments& arguments) {
  const Vocabulary words = Vocabulary::Shipped();
  Tally& tally = SharedTally();
  const PlayerKind kind = arguments.player == "greedy" ? PlayerKind::Greedy : PlayerKind::Random;

  const bool fine = ShareOut(arguments.attempts, arguments.jobs, [&](int index) {
    // Each attempt depends on its own seed and not on the job that runs it. With `--seed 100`,
    // attempt 7 uses 107, and `--seed 107 --attempts 1` plays it alone.
    const std::uint64_t seed = arguments.seed + static_cast<std::uint64_t>(index);
    Generator dice(seed);
    const auto chosen = static_cast<std::size_t>(dice.Range(0, static_cast<int>(words.levels.size())));
    // Copies, because the vocabulary must stay as shipped for the attempts that follow.
    PacketGameLevelData level = words.levels[chosen];
    PacketGameMapData board = words.boards[chosen];
    // The inverted seed keeps the choice of changes apart from the draw that chose the level.
    const std::vector<std::string> changes = Mutator(words, ~seed).Mutate(level, board);

    LevelDriver driver({.seed = seed});
    // The result starts as "error" and is overwritten only by an outcome that is known, so a game
    // that ends with reported failures keeps it.
    nlohmann::ordered_json line{{"seed", seed}, {"level", level.gid}, {"changes", changes}, {"result", "error"}};
    try {
      MapData::ReceiveServerGameData({&level, 1});
      MapData::ReceiveServerMapData({&board, 1});
      driver.Load(level.gid);
      const LevelPlayer::Result result = LevelPlayer(kind, seed).PlayToEnd(driver);
      if (result == LevelPlayer::Result::Stuck) {
        line["result"] = "stuck";
        line["reason"] = LevelDriver::Describe();
      } else if (Failures::Count() == 0) {
        line["result"] = result == LevelPlayer::Result::Win ? "win" : "lose";
      }
    } catch (const LevelError& refusal) {
      // A refusal is a good outcome: the readers noticed rows that cannot be played.
      line["result"] = "refused";
      line["reason"] = refusal.what();
    } catch (const std::exception& error) {
      // Joins the failures reported during play, so that both are collected below.
      Failures::Report(error.what());
    }
    const std::vector<std::string> errors = Failures::Take();
    if (!errors.empty()) {
      // Errors outrank what was set before: a refused or stuck attempt that also reported a
      // failure counts as an error.
      line["result"] = "error";
      line["errors"] = errors;
    }
    line["frames"] = driver.Frames();
    PrintLine(line);

    const std::string result = line["result"];
    // "stuck" and "error" are the unsound results, and both are tallied as faults.
    const bool sound = result == "refused" || result == "win" || result == "lose";
    (result == "refused" ? tally.refused
     : result == "win"   ? tally.win
     : result == "lose"  ? tally.lose
                         : tally.faults)++;
    if (!sound) {
      // Goes to standard error so that standard output holds only JSON lines. The full rows let
      // the case be rebuilt without repeating the mutation.
      std::fprintf(stderr, "mutated rows of seed %llu:\n%s\n%s\n", static_cast<unsigned long long>(seed),
                   json_fields::ToText(std::vector{level}).c_str(), json_fields::ToText(std::vector{board}).c_str());
    }
    return sound;
  });
  // Read once ShareOut has returned. The four counts add up to the attempts only if each attempt
  // got as far as its tally.
  PrintLine({{"attempts", arguments.attempts},
             {"refused", tally.refused.load()},
             {"win", tally.win.load()},
             {"lose", tally.lose.load()},
             {"faults", tally.faults.load()}});
  return fine;
}
