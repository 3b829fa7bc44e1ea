/*
 * Plays a range of levels under several seeds each and prints one JSON line per attempt. The level
 * numbers come from foreign tables or from the game's own; each is paired with every seed, and the
 * pairs are shared out among processes. An attempt plays in a fresh driver, and its failures and
 * hangs decide the overall answer.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "board/model/map_data.h"
#include "core/tables/server_data_table.h"
#include "engine/app/files.h"
#include "playtest/commands.h"
#include "playtest/driver/level_player.h"
#include "playtest/jobs.h"

namespace {

struct Attempt {
  int level = 0;
  int seed = 0;
};

// A missing file and a parse error both end as exceptions that begin with the file's path.
template <class Row>
std::vector<Row> ReadRows(const std::filesystem::path& file, std::vector<Row> (*parse)(std::string_view)) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file.string() + ": there is no such file");
  try {
    return parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

/// The rows of `--tables`, read once for all attempts.
class ForeignTables {
 public:
  explicit ForeignTables(const std::filesystem::path& folder)
      : levels(ReadRows(folder / "LevelData.txt", ServerDataTable::ParseLevelRows)),
        boards(ReadRows(folder / "MapData.txt", ServerDataTable::ParseBoardRows)) {}

  /// Takes the place of the shipped rows of that one level.
  void Install(int level) const {
    MapData::ReceiveServerGameData(RowsOf(levels, level));
    MapData::ReceiveServerMapData(RowsOf(boards, level));
  }
  std::set<int> Levels() const {
    std::set<int> numbers;
    for (const PacketGameLevelData& row : levels) numbers.insert(row.gid);
    return numbers;
  }

 private:
  template <class Row>
  static std::vector<Row> RowsOf(const std::vector<Row>& rows, int level) {
    std::vector<Row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const Row& row) { return row.gid == level; });
    return found;
  }

  std::vector<PacketGameLevelData> levels;
  std::vector<PacketGameMapData> boards;
};

std::set<int> ShippedLevels() {
  // Starts a game just to read the static table, and ends it on return, before an attempt starts
  // its own in this process.
  const LevelDriver game;
  std::set<int> numbers;
  for (const auto& [number, row] : MapData::dicServerGameData) numbers.insert(number);
  return numbers;
}

const char* NameOf(LevelPlayer::Result result) {
  return result == LevelPlayer::Result::Win ? "win" : result == LevelPlayer::Result::Lose ? "lose" : "stuck";
}

/// Prints the attempt's line, and tells whether it went without a hang or an error.
bool Play(Attempt attempt, PlayerKind kind, const std::optional<ForeignTables>& tables) {
  const auto seed = static_cast<std::uint64_t>(attempt.seed);
  LevelDriver driver({.seed = seed});
  // The result stays "error" unless something below replaces it, so the last catch need not set
  // it.
  nlohmann::ordered_json line{{"level", attempt.level}, {"seed", attempt.seed}, {"result", "error"}, {"moves_left", 0}};
  try {
    // The foreign rows must be in place before Load looks the level up.
    if (tables) tables->Install(attempt.level);
    driver.Load(attempt.level);
    const LevelPlayer::Result result = LevelPlayer(kind, ~seed).PlayToEnd(driver);
    const GameMain& game = LevelDriver::Game();
    // A win or loss with failures on record stays an error, but a hang is named even then.
    if (Failures::Count() == 0 || result == LevelPlayer::Result::Stuck) line["result"] = NameOf(result);
    line["moves_left"] = result == LevelPlayer::Result::Win ? game.remainMoveCount : game.MoveCount();
    if (result == LevelPlayer::Result::Stuck) line["reason"] = LevelDriver::Describe();
  } catch (const LevelError& refusal) {
    // A refusal is not reported as a failure, so by itself it does not make the attempt count as
    // bad.
    line["result"] = "rejected";
    line["reason"] = refusal.what();
  } catch (const std::exception& error) {
    Failures::Report(error.what());
  }

  // Counted before being taken, and taken so that the next attempt in this process does not
  // inherit them.
  const int errors = Failures::Count();
  Failures::Take();
  line["frames"] = driver.Frames();
  line["errors"] = errors;
  line["state_hash"] = fmt::format("{:016x}", driver.GetEngine().StateHash());
  PrintLine(line);
  return errors == 0 && line["result"] != "stuck";
}

}  // namespace

bool RunLevels(const LevelsArguments& arguments) {
  std::optional<ForeignTables> tables;
  if (!arguments.tables.empty()) tables.emplace(arguments.tables);

  std::vector<Attempt> attempts;
  for (const int level : tables ? tables->Levels() : ShippedLevels()) {
    if (level < arguments.from || level > arguments.to) continue;
    // Levels 5 and 6 with three seeds make six attempts; of two jobs, the first then plays level 5
    // with seeds 1 and 3, and level 6 with seed 2.
    for (int seed = 1; seed <= arguments.seeds; ++seed) attempts.push_back({level, seed});
  }
  if (attempts.empty()) throw std::runtime_error("the level table has no level in that range");

  const PlayerKind kind = arguments.player == "random" ? PlayerKind::Random : PlayerKind::Greedy;
  return ShareOut(static_cast<int>(attempts.size()), arguments.jobs,
                  [&](int index) { return Play(attempts[static_cast<std::size_t>(index)], kind, tables); });
}
