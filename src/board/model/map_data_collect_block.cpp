/*
 * Maps goal codes of the level table to goal types and turns one "code:count" pair into a checked
 * goal. A single constant table serves the lookup, the listing of codes and the question whether a
 * goal can be met. FromTable is the strict way in and throws, while GetCollectBlockTypeFromString
 * answers Null for the same unknown code.
 */
#include "board/model/map_data_collect_block.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "board/model/table_text.h"

namespace {

struct GoalCodes {
  CollectBlockType type;
  // Places that a row does not fill are empty views, which the searches must not take for codes.
  // The NumberChocolate row uses all eight, so a longer row needs a larger array.
  std::array<std::string_view, 8> codes;
  bool isCounted = true;  ///< False where nothing in play counts towards the goal, so that it could never be met.
};

// Codes are matched whole, and several may name one goal: "O2" and "O2.1" both give Crunky. The
// text itself is kept in the goal, so the difference is not lost.
constexpr auto kGoalCodes = std::to_array<GoalCodes>({
    {CollectBlockType::NormalRed, {"N1"}},
    {CollectBlockType::NormalOrange, {"N2"}},
    {CollectBlockType::NormalYellow, {"N3"}},
    {CollectBlockType::NormalGreen, {"N4"}},
    {CollectBlockType::NormalBlue, {"N5"}},
    {CollectBlockType::NormalPurple, {"N6"}},
    {CollectBlockType::RescueGingerMan, {"RB"}},
    {CollectBlockType::BringDown, {"N0D"}},
    {CollectBlockType::RockCandy, {"B", "B1", "B2"}},
    {CollectBlockType::Crow, {"O4"}},
    {CollectBlockType::RescueFriend, {"O5"}},
    {CollectBlockType::Crunky, {"O2", "O2.1", "O2.2", "O2.3"}},
    {CollectBlockType::ChocolateJail, {"O1"}},
    {CollectBlockType::Jelly, {"J"}},
    {CollectBlockType::Chameleon, {"N0R"}, false},
    {CollectBlockType::PastryBag, {"O6"}, false},
    {CollectBlockType::MagicalCrow, {"O7"}},
    {CollectBlockType::MakeSimpleBomb, {"N0B"}},
    {CollectBlockType::MakeHBomb, {"N0H"}},
    {CollectBlockType::MakeVBomb, {"N0V"}},
    {CollectBlockType::MakeCandyChip, {"N0L"}, false},
    {CollectBlockType::MakeRainbowChip, {"N0W"}},
    {CollectBlockType::DiggingCandy, {"O8"}},
    {CollectBlockType::DiggingTreasure_G3, {"O8.3"}},
    {CollectBlockType::DiggingTreasure_G2, {"O8.2"}},
    {CollectBlockType::DiggingTreasure_G1, {"O8.1"}},
    {CollectBlockType::OreoCracker, {"N0O"}},
    {CollectBlockType::CarbonatedDrink, {"O11", "O11.1", "O11.2", "O11.3", "O11.4", "O11.5", "O11.6"}},
    {CollectBlockType::PocketCandy, {"N0P"}},
    {CollectBlockType::NumberChocolate, {"O13", "O13.0", "O13.1", "O13.2", "O13.3", "O13.4", "O13.5", "O13.6"}},
});

}  // namespace

CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view code) {
  // Without this test an empty code would match the unfilled places of the first row and come out
  // as NormalRed.
  if (code.empty()) return CollectBlockType::Null;
  for (const GoalCodes& row : kGoalCodes) {
    if (std::ranges::find(row.codes, code) != row.codes.end()) return row.type;
  }
  return CollectBlockType::Null;
}

std::vector<std::pair<std::string_view, CollectBlockType>> MapDataCollectBlock::AllGoalCodes() {
  std::vector<std::pair<std::string_view, CollectBlockType>> all;
  for (const GoalCodes& row : kGoalCodes) {
    for (const std::string_view code : row.codes) {
      // Leaves out the unfilled places. The views refer to string literals, so they stay valid
      // after the vector is gone.
      if (!code.empty()) all.emplace_back(code, row.type);
    }
  }
  return all;
}

// A type without a row, Null among them, is not counted either.
bool MapDataCollectBlock::IsCounted(CollectBlockType type) {
  const auto* row = std::ranges::find(kGoalCodes, type, &GoalCodes::type);
  return row != kGoalCodes.end() && row->isCounted;
}

// The code is checked before the count, so a wrong code is reported first. NumberProblem sets the
// limits before LenientInt converts: "N1:20" becomes a goal of 20, and "N1:0" is refused. The goal
// keeps its own copy of the code.
MapDataCollectBlock MapDataCollectBlock::FromTable(std::string_view code, std::string_view count) {
  const CollectBlockType type = GetCollectBlockTypeFromString(code);
  if (type == CollectBlockType::Null) throw table_text::Malformed(code, "is no goal code");
  if (!IsCounted(type)) throw table_text::Malformed(code, "is a goal that nothing in play counts towards");
  if (const auto problem = table_text::NumberProblem(count, 1, kLargestCount)) {
    throw table_text::Malformed(fmt::format("{}:{}", code, count), fmt::format("has a count that is {}", *problem));
  }
  return {std::string(code), table_text::LenientInt(count)};
}

std::string MapDataCollectBlock::GetJsonFormat() const {
  // An unused slot, or a goal with nothing to collect, has no text.
  if (blockType.empty() || count == 0) return {};
  return fmt::format("{}:{}", blockType, count);
}
