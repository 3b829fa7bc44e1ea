/*
 * Translates drawn boards into the codes of the level table, and the running board back into a
 * drawing. On the way in, text is split into rows and words, each word becomes one or more tokens,
 * and the joined tokens of all cells form the row from which the model is built. On the way out,
 * pieces and obstacles are looked up and laid out with the spacing of a normalised drawing, so the
 * two compare as plain strings.
 */
#include "playtest/driver/text_board.h"

#include <fmt/ranges.h>

#include <sstream>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "board/model/table_text.h"
#include "pieces/chip.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The position in this string is the number in the table, so r is N1 and b is N5. Pieces read back
// are offset by one, since ? holds place 0: id 0 is r.
constexpr std::string_view kGems = "?roygbp";
constexpr std::string_view kSpecialMarks = "-|*~";
// Runs parallel to kSpecialMarks: * is at index 2 there and stands for the B at index 2 here.
constexpr std::string_view kSpecialCodes = "HVBR";

const std::map<std::string_view, std::string_view> kTokens{
    {".", "R"},         {"_", "E"},        {"-", "0"},        {"@", "N0W"},   {"candy", "N0L"}, {"plan", "N0D"},
    {"cracker", "N0O"}, {"L", "O1"},       {"X1", "O2.1"},    {"X2", "O2.2"}, {"X3", "O2.3"},   {"T1", "B1"},
    {"T2", "B2"},       {"P", "J"},        {"M", "MK"},       {"in", "BDS"},  {"out", "BDE"},   {"^", "DU"},
    {"<", "DL"},        {">", "DR"},       {"!", "DDL"},      {"crow", "O4"}, {"friend", "O5"}, {"magic", "O7"},
    {"slime", "O9"},    {"carton", "O10"}, {"pocket", "O12"}, {"Y", "YARN"},  {"Y1", "YARN.1"}, {"Y2", "YARN.2"},
    {"Y3", "YARN.3"},   {"safe", "SAFE"},
};

const std::map<ChipType, std::string_view> kColorlessWords{
    {ChipType::RainbowBomb, "@"},
    {ChipType::CandyChip, "candy"},
    {ChipType::BringDown, "plan"},
    {ChipType::OreoCracker, "cracker"},
};
const std::map<IBlockType, std::string_view> kObstacleWords{
    {IBlockType::ChocolateJail, "L"},   {IBlockType::Crow, "crow"},
    {IBlockType::MagicalCrow, "magic"}, {IBlockType::RescueFriend, "friend"},
    {IBlockType::GreenSlime, "slime"},  {IBlockType::GreenSlimeChild, "S"},
    {IBlockType::MilkCarton, "carton"}, {IBlockType::Pocket, "pocket"},
    {IBlockType::PastryBag, "bag"},     {IBlockType::Yarn, "Y"},
};
const std::map<ChipType, std::string_view> kMarks{
    {ChipType::HBomb, "-"}, {ChipType::VBomb, "|"}, {ChipType::SimpleBomb, "*"}};

// Blank lines and indentation vanish here, so a raw string may start or end on a line of its own.
Rows WordsOf(std::string_view drawing) {
  Rows rows;
  for (const std::string_view line : table_text::Split(drawing, '\n')) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (!words.empty()) rows.push_back(std::move(words));
  }
  return rows;
}

// Pads each word to at least three characters, so that columns line up whether a cell holds r or
// g+L.
std::string Joined(const Rows& rows) {
  std::string text = "\n";
  for (const auto& words : rows) text += fmt::format("{:3}\n", fmt::join(words, " "));
  return text;
}

// Fixed words are tried first, which is why - alone is 0 while r- is a gem with a mark. Then r*
// gives N1B, and whatever matches nothing passes through unchanged as a table token.
std::string TokenOf(std::string_view word) {
  if (const auto known = kTokens.find(word); known != kTokens.end()) return std::string(known->second);
  const std::size_t gem = word.empty() ? kGems.npos : kGems.find(word[0]);
  if (gem != kGems.npos && word.size() == 1) return fmt::format("N{}", gem);
  const std::size_t mark = word.size() == 2 ? kSpecialMarks.find(word[1]) : kSpecialMarks.npos;
  if (gem != kGems.npos && mark != kSpecialMarks.npos) return fmt::format("N{}{}", gem, kSpecialCodes[mark]);
  return std::string(word);
}

// Makes sure that a code opens with a base token. Words that only add to a cell get an R put
// before them: T1 becomes R:B1 and L alone R:O1, while g+L stays N4:O1 and X2 stays O2.2.
std::string CodeOf(std::string_view cell) {
  std::vector<std::string> tokens;
  for (const std::string_view word : table_text::Split(cell, '+')) tokens.push_back(TokenOf(word));
  const std::string& first = tokens.front();
  const bool isLayerObstacle = first == "O1" || first.starts_with("O6.");
  const bool isBase = first == "0" || first == "R" || first == "E" || first[0] == 'N' || first[0] == 'O';
  if (!isBase || isLayerObstacle) tokens.insert(tokens.begin(), "R");
  return fmt::format("{}", fmt::join(tokens, ":"));
}

std::string WordOf(const Chip& piece) {
  if (const auto word = kColorlessWords.find(piece.chipType); word != kColorlessWords.end()) {
    return std::string(word->second);
  }
  std::string word(1, piece.id >= 0 && piece.id < kColorCount ? kGems[static_cast<std::size_t>(piece.id) + 1] : '?');
  if (const auto mark = kMarks.find(piece.chipType); mark != kMarks.end()) word += mark->second;
  return word;
}

std::string WordOf(IBlockType block) {
  if (const auto word = kObstacleWords.find(block); word != kObstacleWords.end()) return std::string(word->second);
  if (IsBetween(block, IBlockType::Crunky_HP1, IBlockType::Crunky_HP3)) {
    return fmt::format("X{}", block - IBlockType::Crunky_HP1 + 1);
  }
  return fmt::format("#{}", static_cast<int>(block));
}

// The piece comes before its obstacle, so a drawing must say r+L, not L+r, to match.
std::string WordAt(BoardPosition position) {
  const Slot* cell = BoardManager::main->GetSlot(position);
  if (cell == nullptr) return "-";
  const IBlockType block = BoardManager::main->boardData->blocks[position];
  if (!cell->GetChip()) return block == IBlockType::None ? "_" : WordOf(block);
  return WordOf(*cell->GetChip()) + (block == IBlockType::None ? "" : "+" + WordOf(block));
}

}  // namespace

std::shared_ptr<MapData> TextLevel::ToModel() const {
  const Rows rows = WordsOf(board);
  std::vector<std::string> codes(kBoardCellCount, "0");
  std::array<bool, kBoardWidth> fed{};
  for (std::size_t line = 0; line < rows.size(); ++line) {
    for (std::size_t x = 0; x < rows[line].size(); ++x) {
      std::string& code = codes.at((rows.size() - 1 - line) * kBoardWidth + x) = CodeOf(rows[line][x]);
      // Columns are scanned from the top, so the first cell that is not 0 marks its column as fed
      // and gets the generator: - above r gives 0 and N1:G.
      if (code != "0" && !std::exchange(fed.at(x), true) && refill) code += ":G";
    }
  }

  PacketGameMapData boardRow = row;
  boardRow.gid = number;
  boardRow.mid = 1;
  boardRow.board_data = fmt::format("{}", fmt::join(codes, ","));
  const PacketGameLevelData levelRow{.collect_data = goals,
                                     .game_mode = static_cast<int>(mode),
                                     .map_count = 1,
                                     .gid = number,
                                     .map_mode = modeParameters,
                                     .move_count = moves};
  return std::make_shared<MapData>(levelRow, std::span(&boardRow, 1));
}

// The list must hold at least one level. Of each later one just the first board is kept; its
// goals, moves and mode are dropped.
std::shared_ptr<MapData> Chained(std::initializer_list<TextLevel> boards) {
  const std::shared_ptr<MapData> level = boards.begin()->ToModel();
  for (const TextLevel& board : std::span(boards).subspan(1)) {
    level->listBoardData.push_back(board.ToModel()->listBoardData.front());
  }
  return level;
}

std::string ReadBoard() {
  BoardPosition corner;
  for (const Slot* cell : BoardManager::main->AllSlots()) {
    corner = {std::max(corner.x, cell->x), std::max(corner.y, cell->y)};
  }
  Rows rows;
  for (int y = corner.y; y >= 0; --y) {
    rows.emplace_back();
    for (int x = 0; x <= corner.x; ++x) rows.back().push_back(WordAt({x, y}));
  }
  return Joined(rows);
}

std::string Drawn(std::string_view drawing) { return Joined(WordsOf(drawing)); }
