/*
 * Measures the active children along one axis, then places each by its rectangle's centre, so
 * children of different sizes keep even gaps.
 */
#include "engine/ui/layout_row.h"

namespace engine {

void LayoutRow::Arrange() {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const double direction = axis == Axis::Horizontal ? 1 : -1;

  // Starts one gap short, as n children have n - 1 gaps: lengths 10 and 20 with spacing 5 give 35.
  double total = -spacing;
  for (const Entity* child : entity.Children()) {
    if (child->ActiveSelf()) total += child->Size()[along] + spacing;
  }

  double offset = -total / 2;
  for (Entity* child : entity.Children()) {
    if (!child->ActiveSelf()) continue;
    const double length = child->Size()[along];
    Vec2 centre = entity.LocalRect().Centre();
    centre[along] += direction * (offset + length / 2);
    child->SetLocalPosition(centre - child->LocalRect().Centre());
    offset += length + spacing;
  }
}

}  // namespace engine
