#pragma once

#include "board/model/board_enums.h"

// Whether a kind may appear in the levels of an episode. Every kind is open from episode 0 on.

struct EnableEpisodeBlockType {
  static constexpr bool IsEnable(IBlockType /*blockType*/, int /*episodeNo*/) { return true; }
};

struct EnableEpisodeChip {
  static constexpr bool IsEnable(ChipType chipType, int episodeNo) {
    return chipType >= ChipType::None && chipType < ChipType::Empty && episodeNo >= 0;
  }
};

struct EnableEpisodeCollect {
  static constexpr bool IsEnable(CollectBlockType collectType, int episodeNo) {
    return collectType >= CollectBlockType::Null && collectType < CollectBlockType::Max && episodeNo >= 0;
  }
};
