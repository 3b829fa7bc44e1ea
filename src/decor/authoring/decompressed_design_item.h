#pragma once

#include <string>
#include <vector>

#include "core/player/play_room_data.h"
#include "core/prelude.h"
#include "decor/items/design_item_effect_type.h"

namespace Decor {

/// A design item that is being edited, with an object for every look. Its children are "icon" and the parts "sub0"
/// and "sub1"; a part's children are an optional "default" and then its variants.
class DecompressedDesignItem : public Component {
 public:
  /// Call it after editing a field or the children: the item is rescanned in the next frame.
  void OnValidate() { hasChanged = true; }
  void Update() override;

  /// Shows the default look for -1; any other index is clamped to the pictures in `sprites`.
  void SetVariant(int index);
  int GetSubvisualCount() const { return entity.ChildCount() - 1; }
  int GetVariantCount() const { return static_cast<int>(variants1.size()); }

  bool replicateSpriteNameToId = true;
  std::string previousItem;
  DesignItemData primaryData;
  Sprite defaultSprite;
  Sprite defaultSprite_2;
  std::vector<Sprite> sprites;
  std::vector<Sprite> sprites_2;
  DesignItemEffectType effectType = DesignItemEffectType::OnlyParticle;
  Ref<Entity> icon;
  Ref<Entity> default_variant1;
  Ref<Entity> default_variant2;
  std::vector<Ref<Entity>> variants1;
  std::vector<Ref<Entity>> variants2;
  bool hasChanged = false;
  int subvisualCount = 1;
};

}  // namespace Decor
