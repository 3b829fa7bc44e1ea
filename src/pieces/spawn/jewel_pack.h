#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/prelude.h"

/// A skin for the six plain pieces. The arrays go by colour id.
struct JewelPack {
  std::string id;
  std::array<Template, 6> effSimple;        ///< The pieces.
  std::array<Template, 6> effSimpleRemove;  ///< Their crush effects.
  std::array<Template, 6> effCollectBlock;  ///< What flies to the goal panel.
};

/// On creation, puts the player's skin into the two pools and sets them up. Both must have all their entries by then.
class JewelPackManager : public Component {
 public:
  void Awake() override;

  Ref<SpawnPool> poolBlock;
  Ref<SpawnPool> poolEffect;
  std::vector<JewelPack> jewelPacks;
};
