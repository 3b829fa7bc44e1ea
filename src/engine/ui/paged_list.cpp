/*
 * Keeps a fractional scroll, in pages, apart from the whole page that is current, and places the
 * children from the scroll. A drag writes the scroll directly. Otherwise LateUpdate draws it
 * towards the page, so a change of page counts at once and the movement follows.
 */
#include "engine/ui/paged_list.h"

#include "engine/base/time.h"

namespace engine {
namespace {

constexpr double kGlideRate = 12;      // The distance left decays by e to the power of this each second.
constexpr double kTurningDrag = 0.15;  // A drag of this share of a page is enough to turn it.
constexpr double kOverscroll = 0.35;

}  // namespace

void PagedList::ChangePage(int index) {
  index = std::clamp(index, 0, std::max(content->ChildCount() - 1, 0));
  if (std::exchange(page, index) != index) pageChanged(index);
}

void PagedList::JumpToPage(int index) {
  ChangePage(index);
  scroll = page;
  Arrange();
}

void PagedList::LateUpdate() {
  // The exponential makes the glide independent of the frame rate: at 60 frames a second a step
  // covers 1 - e^-0.2, about 18% of what is left.
  if (!dragging) scroll = Lerp(scroll, static_cast<double>(page), 1 - std::exp(-kGlideRate * Time::UnscaledDelta()));
  if (!dragging && std::abs(scroll - page) < 1e-4) scroll = page;
  Arrange();
}

void PagedList::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  // Uses the press position, so the distance moved before the drag began counts too.
  grabbedAt = scroll + LocalX({event.pressPosition, event.pressPosition, event.camera}) / pageStep;
}

void PagedList::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const double last = std::max(content->ChildCount() - 1, 0);
  scroll = std::clamp(grabbedAt - LocalX(event) / pageStep, -kOverscroll, last + kOverscroll);
}

void PagedList::OnEndDrag(const PointerEvent&) {
  dragging = false;
  const int nearest = static_cast<int>(std::lround(scroll));
  // With page 2 current, a release at 2.2 rounds back to 2 but lies more than 0.15 away, so page 3
  // is asked for.
  const bool turns = nearest == page && std::abs(scroll - page) > kTurningDrag;
  ChangePage(turns ? page + (scroll > page ? 1 : -1) : nearest);
}

double PagedList::LocalX(const PointerEvent& event) const {
  return entity.ToWorld().ApplyInverse(event.WorldPosition()).x;
}

void PagedList::Arrange() {
  for (int index = 0; index < content->ChildCount(); ++index) {
    Entity& child = content->Child(index);
    child.SetLocalPosition({(index - scroll) * pageStep, child.LocalPosition().y});
  }
}

}  // namespace engine
