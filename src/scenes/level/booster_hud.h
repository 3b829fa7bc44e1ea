#pragma once

#include "core/prelude.h"

namespace Match3 {
class BoosterGuideView;
class BoosterPanelView;
}  // namespace Match3

/// A card that covers the top of the goal panel while a booster is aimed.
Match3::BoosterGuideView& AddBoosterGuide(Entity& goalPanel);

Match3::BoosterPanelView& AddBoosterPanel(Entity& column, Match3::BoosterGuideView& guide);
