#pragma once

#include <memory>

#include "core/prelude.h"

class MapData;

/// Starts the level when its scene starts.
class GameScene : public Component {
 public:
  void Start() override;

  Template TemplateGamePlayingPool;
  std::shared_ptr<Material> blurMaterial;
  /// A level that is not in the tables. Without one, the level of `MapData::main` is built anew from its rows.
  std::shared_ptr<MapData> customLevel;
};
