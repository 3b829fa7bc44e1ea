#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/player/booster_types.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"

class Booster;

namespace Match3 {

class BoosterGuideView;

struct BoosterInfo {
  std::string id;  ///< Names its button. With "_name" and "_guide" it makes the keys of its texts.
  Sprite picture;
};

using BoosterInfoTable = std::map<BoosterType, BoosterInfo>;

/// The column of booster buttons. It is laid out to fit the lowest canvas.
class BoosterPanelView : public Component {
 public:
  /// From the top down.
  static constexpr std::array boosterTypes{BoosterType::Shuffle, BoosterType::Hammer, BoosterType::HBomb,
                                           BoosterType::VBomb, BoosterType::CandyPack};

  void Awake() override;
  Ref<Entity> GetBoosterButtonWithType(BoosterType type) const;
  void UpdateTextBoosterCount();

  Template boosterButtonPrefab;  ///< Builds a button with a `ButtonBooster`.
  Ref<Entity> boosterGroupTransform;
  std::shared_ptr<Material> boosterDisabledMaterial;
  Ref<BoosterGuideView> guideView;
  BoosterInfoTable infoTable;
  std::vector<Ref<Booster>> boosterUI;
};

}  // namespace Match3
