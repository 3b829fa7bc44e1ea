/*
 * Walks the entity trees depth first and makes one item for each enabled renderer, then sorts them
 * for drawing. Inherited state is passed by value, so what one branch changes never reaches its
 * siblings. The tree order breaks the last ties, which lets an unstable sort give the same result
 * each time.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

// What an object hands down its tree.
struct Inherited {
  DrawItem item;
  double depth = 0;
  bool grouped = false;
};

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Boxes that don't meet give an empty box, not an inverted one: 0 to 10 and 20 to 30 give 20 to
  // 20.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void Inherit(const Component& component, Inherited& state) {
  DrawItem& item = state.item;
  if (const auto* group = dynamic_cast<const SortingGroup*>(&component)) {
    // Renderers from here down take the group's sorting and depth in place of their own, and tree
    // order tells them apart. A nested group replaces both again.
    item.sorting = group->sorting;
    item.depth = state.depth;
    state.grouped = true;
  } else if (const auto* fade = dynamic_cast<const CanvasGroup*>(&component)) {
    // Fades multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    item.alpha *= fade->alpha;
    item.blocksPointer = item.blocksPointer && fade->blocksPointer;
  } else if (dynamic_cast<const RectMask*>(&component) != nullptr) {
    const Rect area = component.entity.WorldRect();
    item.clip = item.clip ? Intersection(*item.clip, area) : area;
  }
}

void Collect(const Entity& entity, Inherited state, std::vector<DrawItem>& items) {
  state.depth += entity.depth;
  if (entity.viewLayer != Entity::kParentsViewLayer) state.item.viewLayer = entity.viewLayer;

  const std::size_t first = items.size();
  for (const auto& component : entity.Components()) {
    if (!component->Enabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      // Only holds the renderer's place until the components have all been seen.
      items.push_back({.renderer = renderer});
    } else {
      Inherit(*component, state);
    }
  }
  // Only now is it known what the object's other components do to its renderers.
  for (std::size_t index = first; index < items.size(); ++index) {
    Renderer* renderer = items[index].renderer;
    // This overwrites the whole item, which is why the renderer was saved first.
    DrawItem& item = items[index] = state.item;
    item.renderer = renderer;
    item.treeOrder = static_cast<int>(index);
    if (!state.grouped) {
      item.sorting = renderer->sorting;
      item.depth = state.depth;
    }
  }

  for (const Entity* child : entity.Children()) {
    if (child->ActiveInHierarchy()) Collect(*child, state, items);
  }
}

}  // namespace

void CollectDrawItems(std::vector<DrawItem>& items) {
  items.clear();
  for (const Entity* root : Scenes::Roots()) Collect(*root, {}, items);
  std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
    if (a.sorting != b.sorting) return a.sorting < b.sorting;
    // Greater depth is farther away, so it draws earlier.
    return a.depth != b.depth ? a.depth > b.depth : a.treeOrder < b.treeOrder;
  });
}

}  // namespace engine
