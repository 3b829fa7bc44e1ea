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
  /// A goal as the level table writes it. Throws `table_text::Malformed` for a code that names no goal, since a level
  /// would be won without it, and for a count that is no number of 1 or more, since it would be lost.
  static MapDataCollectBlock FromTable(std::string_view code, std::string_view count);
  /// Every code that names a goal, with its goal, in the order of the goals.
  static std::vector<std::pair<std::string_view, CollectBlockType>> AllGoalCodes();

  std::string GetJsonFormat() const;

  bool operator==(const MapDataCollectBlock&) const = default;
};
