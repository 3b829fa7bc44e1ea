#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player/play_room_data.h"
#include "decor/dialogue/dialogue.h"
#include "decor/items/design_item_effect_type.h"
#include "decor/rooms/camera_setup.h"

namespace Decor {

/// What a room's file says about its objects. Every picture has its pivot at the room's centre.
struct RoomLayout {
  struct Layer {
    Sprite sprite;
    int order = 0;
  };

  struct Part {
    int order = 0;
    Sprite defaultSprite;
    std::vector<Sprite> variants;
  };

  struct Item {
    DesignItemData data;
    std::string previousId;
    std::vector<std::string> unlockDependencies;
    DesignItemEffectType effectType = DesignItemEffectType::OnlyParticle;
    Vec2 icon;
    std::vector<Part> parts;
    std::vector<Sprite> thumbnails;
    std::vector<Dialogue> dialogues;
  };

  /// Builds the room under `root`: its background, and the design items under "items".
  void Build(Entity& root) const;

  std::vector<Layer> background;
  std::vector<Item> items;
  std::optional<CameraFit> fitScreen;
};

}  // namespace Decor
