/*
 * Shows one look on all parts of an item and answers questions about its looks and its purchase.
 * `Initialize` collects the renderers from the child objects, in the order of `subVisuals`, and
 * the methods that show, hide or measure parts rely on that shared order. `SetVariant` records the
 * choice in `primaryData` and passes each part's look to `Show`.
 */
#include "decor/items/design_item_view.h"

#include "engine/draw/sprite_renderer.h"

namespace Decor {
namespace {

void Show(SpriteRenderer& renderer, const DesignItemView::Variant& look) {
  // An effect that is still moving the part would leave it where the old look stood.
  Entity& part = DesignItemView::PartOf(renderer);
  tween::Kill(part);
  part.SetLocalScale(1).SetLocalPosition(look.offset);
  // The two offsets cancel: with an offset of (3, 2) the part stands at (3, 2) and the renderer at
  // (-3, -2) inside it, so the picture's pivot stays put. This holds only at scale 1, which is why
  // the scale is reset first.
  renderer.entity.SetLocalPosition(-look.offset);
  renderer.sprite = look.sprite;
}

}  // namespace

void DesignItemView::Initialize() {
  if (subVisuals.empty()) return;
  // Starting from an empty list lets this run again without listing a part twice.
  subVisualSpriteRenderers.clear();
  for (std::size_t index = 0; index < subVisuals.size(); ++index) {
    subVisualSpriteRenderers.push_back(entity.Find(fmt::format("sub{}", index))->GetInChildren<SpriteRenderer>(true));
  }
  for (int variant = 0; variant < primaryData->variantCount; ++variant) {
    if (primaryData->IsVariantFree(variant)) primaryData->UnlockVariant(variant);
  }
}

void DesignItemView::SetVariant(int index) {
  // With three variants an index of 7 is stored as 2. An item without variants has a count of 0,
  // so any index from -1 up ends as -1, the default look.
  index = primaryData->variantIndex = std::min(index, GetVariantCount() - 1);
  if (index < DefaultVariantIndex) return;
  for (std::size_t part = 0; part < subVisualSpriteRenderers.size(); ++part) {
    const SubVisual& visual = subVisuals[part];
    // The index was limited by the first part's variants, so the other parts need at least as
    // many, or `at` throws.
    Show(*subVisualSpriteRenderers[part],
         index == DefaultVariantIndex ? visual.defaultVariant : visual.collectionOfVariant.at(index));
  }
}

void DesignItemView::ShowUndecorated() {
  SetVariant(DefaultVariantIndex);
  SetVisualActive(HasDefaultVariant());
}

int DesignItemView::GetVariantCount() const {
  return subVisuals.empty() ? 0 : static_cast<int>(subVisuals.front().collectionOfVariant.size());
}

void DesignItemView::SetVisualActive(bool flag) const {
  for (const SpriteRenderer* renderer : subVisualSpriteRenderers) PartOf(*renderer).SetActive(flag);
}

Entity& DesignItemView::PartOf(const SpriteRenderer& renderer) { return *renderer.entity.Parent(); }

Sprite DesignItemView::GetThumbnail(int index) const {
  // Thumbnails may be fewer than variants; for the rest the first part's own picture stands in.
  return index < std::ssize(thumbnails) ? thumbnails[index] : subVisuals.front().collectionOfVariant.at(index).sprite;
}

std::optional<Rect> DesignItemView::WorldBoundsOfAllLooks() const {
  std::optional<Rect> box;
  const auto add = [&box](const Affine& toWorld, const Variant& look) {
    // A look without a picture must not stretch the box. If no look has one, the result stays
    // empty.
    if (!look.sprite) return;
    const Rect bounds = toWorld.Apply(look.sprite.SolidBounds());
    box = box ? Rect{glm::min(box->min, bounds.min), glm::max(box->max, bounds.max)} : bounds;
  };
  // A part stands at its look's offset and holds its renderer back by as much, so the part's parent places every
  // look alike; only an effect that is moving the part would put it elsewhere.
  for (std::size_t part = 0; part < subVisualSpriteRenderers.size() && part < subVisuals.size(); ++part) {
    // The part's parent is used because the part itself moves with the current look, and its
    // transform would shift the boxes of the other looks.
    const Affine& toWorld = PartOf(*subVisualSpriteRenderers[part]).Parent()->ToWorld();
    add(toWorld, subVisuals[part].defaultVariant);
    for (const Variant& look : subVisuals[part].collectionOfVariant) add(toWorld, look);
  }
  return box;
}

void DesignItemView::GenerateAllVariants() const {
  const auto add = [this](Sprite sprite) {
    if (sprite) entity.AddChild(sprite.Name()).Add<SpriteRenderer>(sprite);
  };
  for (const SubVisual& visual : subVisuals) {
    add(visual.defaultVariant.sprite);
    for (const Variant& variant : visual.collectionOfVariant) add(variant.sprite);
  }
}

bool DesignItemView::IsDependenciesUnlocked(const DesignItemView* current) const {
  // An item that waits for nothing passes, since `all_of` is true for an empty list. A null
  // `current` matches no real item, so then only bought ones count.
  return std::ranges::all_of(unlockDependencies,
                             [current](const DesignItemView* item) { return item == current || item->IsUnlocked(); });
}

}  // namespace Decor
