#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/play_room_data.h"
#include "core/prelude.h"
#include "decor/dialogue/dialogue.h"
#include "decor/items/design_item_effect_type.h"

/// On an item: the lines said when it is bought.
class DesignItemDialogue : public Component {
 public:
  std::vector<Dialogue> dialogues;
};

namespace Decor {

/// One piece of furniture or decoration. Its children are its buy icon, "icon", and its parts, "sub0" and on.
///
/// A picture's pivot is the room's centre. A part stands at the middle of its picture, which is what effects scale it
/// about, and its child holds the renderer back on the pivot.
class DesignItemView : public Component {
 public:
  static constexpr int DefaultVariantIndex = -1;

  struct Variant {
    Sprite sprite;
    Vec2 offset;  ///< The part's place while it shows this look.
  };

  struct SubVisual {
    Variant defaultVariant;  ///< It may have no picture.
    std::vector<Variant> collectionOfVariant;
  };

  /// Finds the parts' renderers and marks the free variants.
  void Initialize();
  /// Shows a variant, or the default look. An index past the last variant means the last.
  void SetVariant(int index);
  /// Looks as it did before it was bought, which may be not at all.
  void ShowUndecorated();
  int GetVariantCount() const;
  void SetVisualActive(bool flag) const;
  const std::vector<Ref<SpriteRenderer>>& GetSpriteRenderers() const { return subVisualSpriteRenderers; }
  /// The object that is moved and scaled for one of those renderers.
  static Entity& PartOf(const SpriteRenderer& renderer);
  /// What the picker shows for a variant.
  Sprite GetThumbnail(int index) const;
  /// The box in the world that any of the item's looks may cover, so that a view can keep clear of it. Empty for an
  /// item without pictures.
  std::optional<Rect> WorldBoundsOfAllLooks() const;
  /// For authors: adds a child for every picture of every part.
  void GenerateAllVariants() const;

  const std::string& GetId() const { return primaryData->id; }
  Entity& GetIcon() const { return *entity.Find("icon"); }
  bool IsUnlocked() const { return primaryData->unlocked; }
  bool HasDefaultVariant() const { return !subVisuals.empty() && subVisuals.front().defaultVariant.sprite; }
  /// Whether all that it waits for is bought; `current` counts as bought.
  bool IsDependenciesUnlocked(const DesignItemView* current = nullptr) const;

  void Awake() override { Initialize(); }

  std::string previousId;  ///< Of the item to be bought first, or empty.
  std::shared_ptr<DesignItemData> primaryData = std::make_shared<DesignItemData>();
  DesignItemEffectType effectType = DesignItemEffectType::OnlyParticle;
  std::vector<SubVisual> subVisuals;
  std::vector<Sprite> thumbnails;
  std::vector<Ref<DesignItemView>> unlockDependencies;

 private:
  std::vector<Ref<SpriteRenderer>> subVisualSpriteRenderers;
};

}  // namespace Decor
