#include <fmt/format.h>

#include <algorithm>

#include "board/model/map_data.h"
#include "board/model/table_text.h"

namespace {

using enum IBlockType;
using Parts = std::vector<std::string_view>;

constexpr int kHitPointLevels = 3;

struct ChipCode {
  ChipType type;
  Powerup power;
  std::string_view suffix;
  bool coloured;
};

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

// A run of `count` obstacle kinds. In `code`, {} stands for the place in the run, counted from `firstNumber`. A row is
// all that a plain code or a code of the form "O2.{}" needs; the rubble and the drinks, whose codes hold more than the
// place, are read by hand in GetBlockTypeFromString.
struct BlockCode {
  IBlockType first;
  std::string_view code;
  int count = 1;
  int firstNumber = 1;
};

constexpr auto kBlockCodes = std::to_array<BlockCode>({
    {ChocolateJail, "O1"},
    {Crunky_HP1, "O2.{}", kHitPointLevels},
    {CandyFactory_1, "O3.{}", kColorCount},
    {Crow, "O4"},
    {RescueFriend, "O5"},
    {PastryBag, "O6"},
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

template <typename Value>
const ChipCode* FindChipCode(Value ChipCode::*column, Value value) {
  const auto* found = std::ranges::find(kChipCodes, value, column);
  return found == kChipCodes.end() ? nullptr : found;
}

// The number in one part of an obstacle code, after `letters` leading characters.
int NumberIn(std::string_view code, const Parts& parts, std::size_t part, std::size_t letters = 0) {
  constexpr int kLargest = 1000;  // far beyond every kind, and safe to add to one
  if (part < parts.size() && parts[part].size() > letters) {
    if (const auto number = table_text::ParseInt(parts[part].substr(letters))) {
      return std::clamp(*number, -kLargest, kLargest);
    }
  }
  throw table_text::Malformed(code, "is an obstacle code that lacks a number");
}

IBlockType DiggingFamily(const Parts& parts) {
  if (parts.size() != 3) return Digging_HP1;
  if (parts[2] == "C1") return Digging_HP1_Collect;
  if (parts[2] == "B1") return Digging_HP1_Bomb1;
  if (parts[2] == "B2") return Digging_HP1_Bomb2;
  if (parts[2] == "B3") return Digging_HP1_Bomb3;
  if (!parts[2].starts_with("T1")) return Digging_HP1;
  if (parts[1].starts_with('G')) return Digging_HP1_Treasure_G1;
  return parts[1].starts_with('S') ? Digging_HP1_Treasure_G2 : Digging_HP1_Treasure_G3;
}

}  // namespace

IBlockType MapData::GetBlockTypeFromString(std::string_view blockName) {
  const Parts parts = table_text::Split(blockName, '.');
  const std::string_view kind = parts[0];
  if (kind == "O8") return DiggingFamily(parts) + (NumberIn(blockName, parts, 1, 1) - 1);
  if (kind == "O11") {
    const int color = NumberIn(blockName, parts, 1) - 1;
    return SpriteDrink_1_HP1 + (kHitPointLevels * color + NumberIn(blockName, parts, 2, 1) - 1);
  }
  // A run whose code is its kind and the place in it ("O2.{}") is read from the list, as the plain kinds are.
  const auto* run = std::ranges::find(kBlockCodes, fmt::format("{}.{{}}", kind), &BlockCode::code);
  if (run != kBlockCodes.end()) return run->first + (NumberIn(blockName, parts, 1) - run->firstNumber);
  const auto* plain = std::ranges::find(kBlockCodes, kind, &BlockCode::code);
  return plain == kBlockCodes.end() ? None : plain->first;
}

std::string MapData::GetBlockJsonFormat(IBlockType blockType) {
  for (const auto& [first, code, count, firstNumber] : kBlockCodes) {
    if (IsBetween(blockType, first, first + (count - 1))) {
      return fmt::format(fmt::runtime(code), firstNumber + (blockType - first));
    }
  }
  return {};
}

ChipType MapData::GetChipTypeFromString(std::string_view blockName) {
  if (blockName == "E") return ChipType::Empty;
  if (blockName.size() < 2 || blockName[0] != 'N') return ChipType::None;
  const ChipCode* code = FindChipCode(&ChipCode::suffix, blockName.substr(2));
  if (!code) return ChipType::None;
  const char color = blockName[1];
  const bool colorFits = code->coloured ? color >= '1' && color <= '0' + kColorCount : color == '0';
  return colorFits ? code->type : ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view chipName) {
  return chipName.size() >= 2 && chipName[0] == 'N' ? table_text::Digit(chipName[1]) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType chipType, int chipID) {
  if (chipType == ChipType::Empty) return "E";
  if (chipType == ChipType::None) return "0";
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  if (!code) return fmt::format("N{}", chipID);
  return fmt::format("N{}{}", code->coloured ? chipID : 0, code->suffix);
}

Powerup MapData::ChipTypeToPowerup(ChipType chipType) {
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  return code ? code->power : Powerup::None;
}

ChipType MapData::GetChipTypeFromPower(Powerup powerUp) {
  const ChipCode* code = FindChipCode(&ChipCode::power, powerUp);
  return code ? code->type : ChipType::None;
}

Powerup MapData::GetPowerupFromLetter(char letter) {
  const ChipCode* code = FindChipCode(&ChipCode::suffix, std::string_view(&letter, 1));
  return code ? code->power : Powerup::None;
}

bool MapData::IsColouredChipType(ChipType chipType) {
  const ChipCode* code = FindChipCode(&ChipCode::type, chipType);
  return code && code->coloured;
}
