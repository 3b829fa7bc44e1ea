/*
 * Translates piece and obstacle codes to enum values and back. Two constant tables hold the codes,
 * and reading and writing both search them, so a new kind needs a row rather than new branches.
 * Piece lookups answer an unknown value with a fallback such as None, whereas reading an unknown
 * obstacle code throws Malformed. The methods keep no state and can be called in any order.
 */
#include <fmt/format.h>

#include <algorithm>

#include "board/model/map_data.h"
#include "board/model/table_text.h"

namespace {

using enum IBlockType;

constexpr int kHitPointLevels = 3;

// One piece kind. Its code is "N", one digit and the suffix; the digit is the colour where
// `coloured` is set and 0 otherwise.
struct ChipCode {
  ChipType type;
  Powerup power;
  std::string_view suffix;
  bool coloured;
};

// No type, power or suffix occurs twice, so a search by any of these columns has one answer
// whatever the row order.
constexpr auto kChipCodes = std::to_array<ChipCode>({
    {ChipType::SimpleChip, Powerup::None, "", true},
    {ChipType::HBomb, Powerup::ColorHBomb, "H", true},
    {ChipType::VBomb, Powerup::ColorVBomb, "V", true},
    {ChipType::SimpleBomb, Powerup::SimpleBomb, "B", true},
    {ChipType::RainbowBomb, Powerup::RainbowBomb, "W", false},
    {ChipType::CandyChip, Powerup::CandyChip, "L", false},
    {ChipType::ChamelonChip, Powerup::Chameleon, "R", false},
    {ChipType::BringDown, Powerup::BringDownObject, "D", false},
    {ChipType::OreoCracker, Powerup::OreoCracker, "O", false},
});

// A run of `count` obstacle kinds. In `code`, {} stands for the place in the run, counted from `firstNumber`; a code
// is read only when its place lies in its run, since a place beyond it would name some other kind or none.
struct BlockCode {
  // The other kinds of the run must follow this one directly in IBlockType, because both
  // directions of the translation add or subtract the place.
  IBlockType first;
  std::string_view code;
  int count = 1;
  int firstNumber = 1;
  bool takesParameters = false;  ///< Its code may be followed by "." and parts of its own.

  bool IsRun() const { return code.find("{}") != std::string_view::npos; }
  // For "O8.H{}.C1" this is "O8.H" and After is ".C1". Without "{}" it is the whole code.
  std::string_view Before() const { return code.substr(0, code.find("{}")); }
  std::string_view After() const { return IsRun() ? code.substr(code.find("{}") + 2) : ""; }
  std::string CodeOf(int number) const { return fmt::format(fmt::runtime(code), number); }
};

// The "O13.{}" run starts at 0 and so has one place more than there are colours.
constexpr auto kBlockCodes = std::to_array<BlockCode>({
    {ChocolateJail, "O1"},
    {Crunky_HP1, "O2.{}", kHitPointLevels},
    {CandyFactory_1, "O3.{}", kColorCount},
    {Crow, "O4"},
    {RescueFriend, "O5"},
    {PastryBag, "O6", 1, 1, true},
    {MagicalCrow, "O7"},
    {Digging_HP1, "O8.H{}", kHitPointLevels},
    {Digging_HP1_Collect, "O8.H{}.C1", kHitPointLevels},
    {Digging_HP1_Bomb1, "O8.H{}.B1", kHitPointLevels},
    {Digging_HP1_Bomb2, "O8.H{}.B2", kHitPointLevels},
    {Digging_HP1_Bomb3, "O8.H{}.B3", kHitPointLevels},
    {Digging_HP1_Treasure_G1, "O8.G{}.T1", kHitPointLevels},
    {Digging_HP1_Treasure_G2, "O8.S{}.T1", kHitPointLevels},
    {Digging_HP1_Treasure_G3, "O8.B{}.T1", kHitPointLevels},
    {GreenSlime, "O9"},
    {MilkCarton, "O10"},
    {SpriteDrink_1_HP1, "O11.1.H{}", kHitPointLevels},
    {SpriteDrink_2_HP1, "O11.2.H{}", kHitPointLevels},
    {SpriteDrink_3_HP1, "O11.3.H{}", kHitPointLevels},
    {SpriteDrink_4_HP1, "O11.4.H{}", kHitPointLevels},
    {SpriteDrink_5_HP1, "O11.5.H{}", kHitPointLevels},
    {SpriteDrink_6_HP1, "O11.6.H{}", kHitPointLevels},
    {Pocket, "O12"},
    {NumberChocolate, "O13.{}", kColorCount + 1, 0},
});

// The column to search is passed as a member pointer. The result points into the constant table,
// so it stays valid; it is null when no row matches.
template <typename Value>
const ChipCode* FindChipCode(Value ChipCode::*column, Value value) {
  const auto* found = std::ranges::find(kChipCodes, value, column);
  return found == kChipCodes.end() ? nullptr : found;
}

// The place in its run that a code names, when the code has the run's form.
std::optional<int> PlaceIn(const BlockCode& run, std::string_view code) {
  // The size test keeps prefix and suffix from overlapping, which would make the length below wrap
  // around. "O8.H2.C1" against "O8.H{}.C1" has 8 - 4 - 3 = 1 character left, "2". Against "O8.H{}"
  // it leaves "2.C1", for which ParseInt must give no number if the search is to reach the right
  // row.
  if (!run.IsRun() || !code.starts_with(run.Before()) || !code.ends_with(run.After()) ||
      code.size() < run.Before().size() + run.After().size()) {
    return std::nullopt;
  }
  return table_text::ParseInt(code.substr(run.Before().size(), code.size() - run.Before().size() - run.After().size()));
}

}  // namespace

IBlockType MapData::GetBlockTypeFromString(std::string_view blockName) {
  for (const BlockCode& row : kBlockCodes) {
    // Fixed codes are compared whole, so "O10" is not taken for "O1". Where parameters are
    // allowed, the next character must be ".": "O6.2" is a PastryBag and "O61" is not.
    if (!row.IsRun() && (blockName == row.code || (row.takesParameters && blockName.starts_with(row.code) &&
                                                   blockName.substr(row.code.size()).starts_with('.')))) {
      return row.first;
    }
  }
  for (const BlockCode& run : kBlockCodes) {
    const std::optional<int> number = PlaceIn(run, blockName);
    if (!number) continue;
    // Tested before the addition below, which would otherwise land on a neighbouring kind. "O2.4"
    // is refused with a message that names "O2.1" and "O2.3".
    if (*number < run.firstNumber || *number >= run.firstNumber + run.count) {
      throw table_text::Malformed(
          blockName, fmt::format("is no obstacle code: its kind runs from {} to {}", run.CodeOf(run.firstNumber),
                                 run.CodeOf(run.firstNumber + run.count - 1)));
    }
    // "O2.3" gives Crunky_HP1 + 2, while "O13.0" gives NumberChocolate itself.
    return run.first + (*number - run.firstNumber);
  }
  // Only chooses the wording: "O2" begins the prefix "O2." and is reported as lacking its number.
  const bool isRunWithoutPlace = std::ranges::any_of(
      kBlockCodes, [&](const BlockCode& run) { return run.IsRun() && run.Before().starts_with(blockName); });
  throw table_text::Malformed(blockName,
                              isRunWithoutPlace ? "is an obstacle code that lacks a number" : "is no obstacle code");
}

// Undoes the place arithmetic of GetBlockTypeFromString: Crunky_HP1 + 2 becomes "O2.3". A kind
// that no row covers gives an empty text, and a PastryBag gives "O6" without any parts that
// followed it.
std::string MapData::GetBlockJsonFormat(IBlockType blockType) {
  for (const BlockCode& row : kBlockCodes) {
    if (IsBetween(blockType, row.first, row.first + (row.count - 1))) {
      return row.IsRun() ? row.CodeOf(row.firstNumber + (blockType - row.first)) : std::string(row.code);
    }
  }
  return {};
}

ChipType MapData::GetChipTypeFromString(std::string_view blockName) {
  if (blockName == "E") return ChipType::Empty;
  // The length test guards both the index and the substr. A code of exactly two characters has an
  // empty suffix, which is the simple piece.
  if (blockName.size() < 2 || blockName[0] != 'N') return ChipType::None;
  const ChipCode* code = FindChipCode(&ChipCode::suffix, blockName.substr(2));
  if (!code) return ChipType::None;
  const char color = blockName[1];
  // "N3H" is a horizontal-row entry with colour 3 and passes; "N3W" fails because its row demands
  // the digit 0.
  const bool colorFits = code->coloured ? color >= '1' && color <= '0' + kColorCount : color == '0';
  return colorFits ? code->type : ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view chipName) {
  return chipName.size() >= 2 && chipName[0] == 'N' ? table_text::Digit(chipName[1]) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
  // Neither of these two types has a row in the table, so they are answered before the search.
  if (chipType == ChipType::Empty) return "E";
  if (chipType == ChipType::None) return "0";
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  if (!code) return fmt::format("N{}", chipID);
  // An uncoloured piece ignores chipID: a RainbowBomb is "N0W" whatever id is passed.
  return fmt::format("N{}{}", code->coloured ? chipID : 0, code->suffix);
}

Powerup MapData::ChipTypeToPowerup(ChipType chipType) {
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  return code ? code->power : Powerup::None;
}

// Powerup::None finds the first row and gives SimpleChip; ChipType::None comes back only for a
// power without a row.
ChipType MapData::GetChipTypeFromPower(Powerup powerUp) {
  const ChipCode* code = FindChipCode(&ChipCode::power, powerUp);
  return code ? code->type : ChipType::None;
}

Powerup MapData::GetPowerupFromLetter(char letter) {
  // The view covers the parameter itself, which lives until the search is done. One letter never
  // equals the empty suffix, so the simple piece cannot be found here.
  const ChipCode* code = FindChipCode(&ChipCode::suffix, std::string_view(&letter, 1));
  return code ? code->power : Powerup::None;
}

bool MapData::IsColouredChipType(ChipType chipType) {
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  return code && code->coloured;
}
