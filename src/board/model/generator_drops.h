#pragma once

#include <array>
#include <string>

#include "board/model/board_enums.h"

inline constexpr int kScriptedDropCount = 7;
inline constexpr int kWeightedDropCount = 27;

/// A piece that a generator drops.
struct MapDataDropBlock {
  ChipType chipType = ChipType::SimpleChip;
  int chipColor = 0;  ///< 1 to 6, or 0 for none in particular.

  bool IsRandomValue() const { return chipType == ChipType::SimpleChip && chipColor == 0; }

  bool operator==(const MapDataDropBlock&) const = default;
};

/// A piece that a special generator may drop; at weight 0 it never does.
struct MapDataDropProbBlock : MapDataDropBlock {
  int prob = 0;

  bool operator==(const MapDataDropProbBlock&) const = default;
};

/// The first pieces of a generator, in order. Plain pieces of random colours follow them.
struct MapDataGeneratorDrop {
  int generatorParseX = 0;
  int generatorParseY = 0;
  std::array<MapDataDropBlock, kScriptedDropCount> dropBlocks{};

  bool IsAllRandomValue() const;
  std::string GetJsonFormat() const;

  bool operator==(const MapDataGeneratorDrop&) const = default;
};

/// The weighted list of a special generator. Entry i stands for `MapBoardData::blockListNames[i]`.
struct MapDataGeneratorSpecialDrop {
  int generatorParseX = 0;
  int generatorParseY = 0;
  std::array<MapDataDropProbBlock, kWeightedDropCount> dropBlocks{};
  int totalProb = 0;  ///< Set when the board is built.

  int SumOfWeights() const;
  /// The entry that a draw in [0, totalProb) selects, or null.
  const MapDataDropProbBlock* EntryAt(int draw) const;
  std::string GetJsonFormat() const;

  bool operator==(const MapDataGeneratorSpecialDrop&) const = default;
};
