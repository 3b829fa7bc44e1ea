#include "play/hud/booster_panel_view.h"

#include <algorithm>

namespace Match3 {

Ref<Entity> BoosterPanelView::GetBoosterButtonWithType(BoosterType type) const {
  const auto place = static_cast<int>(std::ranges::find(boosterTypes, type) - boosterTypes.begin());
  return place < boosterGroupTransform->ChildCount() ? &boosterGroupTransform->Child(place) : nullptr;
}

void BoosterPanelView::UpdateTextBoosterCount() {}

}  // namespace Match3
