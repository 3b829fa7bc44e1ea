#pragma once

#include <array>

#include "core/player/booster_types.h"
#include "core/prelude.h"

namespace Match3 {

/// The column of booster buttons.
class BoosterPanelView : public Component {
 public:
  /// From the top down. The tutorials address buttons by their place here.
  static constexpr std::array boosterTypes{BoosterType::Shuffle, BoosterType::Hammer, BoosterType::HBomb,
                                           BoosterType::VBomb, BoosterType::CandyPack};

  Ref<Entity> GetBoosterButtonWithType(BoosterType type) const;
  void UpdateTextBoosterCount();

  Ref<Entity> boosterGroupTransform;
};

}  // namespace Match3
