#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/model/board_enums.h"

/// One collect goal of a level.
struct MapDataCollectBlock {
  std::string blockType;  ///< The goal code as the table has it; empty in an unused goal slot.
  int count = 0;

  /// `Null` for an unused slot and for a code that names no goal.
  CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }
  static CollectBlockType GetCollectBlockTypeFromString(std::string_view code);
  /// The largest count of a goal, as in the level kit.
  static constexpr int kLargestCount = 9999;

  /// Whether anything in play counts towards the goal; false for a saw made, a chameleon or a bag.
  static bool IsCounted(CollectBlockType type);
  /// A goal as the level table writes it. Throws `table_text::Malformed` for a code that names no goal, since a level
  /// would be won without it; for a goal that nothing counts, and for a count that is no whole number from 1 to
  /// `kLargestCount`, since it would be lost.
  static MapDataCollectBlock FromTable(std::string_view code, std::string_view count);
  /// Every code that names a goal, with its goal, in the order of the goals.
  static std::vector<std::pair<std::string_view, CollectBlockType>> AllGoalCodes();

  std::string GetJsonFormat() const;

  bool operator==(const MapDataCollectBlock&) const = default;
};
