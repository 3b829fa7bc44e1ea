/*
 * Keeps an edited design item in step with its fields and children. `OnValidate` raises a flag,
 * and the next `Update` clears it, scans the parts again, derives the id and the object's name,
 * and ends in `SetVariant`. That shows one look in each part and hides the others.
 */
#include "decor/authoring/decompressed_design_item.h"

#include "decor/items/design_item_view.h"
#include "engine/draw/sprite_renderer.h"

namespace Decor {
namespace {

constexpr std::size_t kVariantSuffixLength = 2;

void ScanPart(const Entity* part, Ref<Entity>& defaultObject, std::vector<Ref<Entity>>& variants) {
  if (part == nullptr) return;
  defaultObject = part->Find("default");
  // Skipping one child relies on "default" being the first; anywhere else, it would stay among the
  // variants and a real variant would be lost.
  variants.assign(part->Children().begin() + (defaultObject ? 1 : 0), part->Children().end());
}

void Hide(Entity* object) {
  if (object != nullptr) object->SetActive(false);
}

void Show(Entity* object, Sprite picture) {
  if (object == nullptr) return;
  object->SetActive(true);
  if (const auto renderer = object->Get<SpriteRenderer>()) renderer->sprite = picture;
}

void ShowVariant(const std::vector<Ref<Entity>>& variants, const std::vector<Sprite>& pictures, int index) {
  if (index < std::ssize(variants) && index < std::ssize(pictures)) Show(variants[index], pictures[index]);
}

}  // namespace

void DecompressedDesignItem::Update() {
  if (!std::exchange(hasChanged, false)) return;
  icon = entity.Find("icon");
  subvisualCount = GetSubvisualCount();
  if (subvisualCount > 0) ScanPart(entity.Find("sub0"), default_variant1, variants1);
  if (subvisualCount > 1) ScanPart(entity.Find("sub1"), default_variant2, variants2);

  if (replicateSpriteNameToId && !sprites.empty() && sprites.front()) {
    const std::string& name = sprites.front().Name();
    // Without its folders, whose slashes an object's name cannot hold.
    const std::string stem = name.substr(name.rfind('/') + 1);
    // A first sprite named "room/sofa_1" gives the id "sofa". A stem of two characters or fewer
    // gives an empty id, and the object then keeps its name.
    primaryData.id = stem.substr(0, stem.size() - std::min(stem.size(), kVariantSuffixLength));
  }
  if (!primaryData.id.empty()) entity.name = primaryData.id;
  SetVariant(primaryData.variantIndex);
}

void DecompressedDesignItem::SetVariant(int index) {
  for (Entity* variant : variants1) Hide(variant);
  for (Entity* variant : variants2) Hide(variant);
  if (index == DesignItemView::DefaultVariantIndex) {
    primaryData.variantIndex = index;
    Show(default_variant1, defaultSprite);
    Show(default_variant2, defaultSprite_2);
    return;
  }
  Hide(default_variant1);
  Hide(default_variant2);
  // With three sprites, 7 becomes 2. With none, the index becomes 0 and `ShowVariant` shows
  // nothing.
  primaryData.variantIndex = std::max(0, std::min(index, static_cast<int>(sprites.size()) - 1));
  ShowVariant(variants1, sprites, primaryData.variantIndex);
  if (subvisualCount > 1) ShowVariant(variants2, sprites_2, primaryData.variantIndex);
}

}  // namespace Decor
