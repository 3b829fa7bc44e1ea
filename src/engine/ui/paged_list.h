#pragma once

#include "engine/input/pointer.h"

namespace engine {

/// Pages side by side that are dragged and then snap, with the current one on this entity's origin.
/// The pages are the children of `content`. It is dragged through any renderer in its tree that takes the pointer.
class PagedList : public PointerTarget {
 public:
  PagedList(Ref<Entity> content, double pageStep) : content(content), pageStep(pageStep) {}

  int CurrentPage() const { return page; }
  /// Glides to a page; the index is clamped.
  void ChangePage(int index);
  /// Is on that page at once.
  void JumpToPage(int index);

  void LateUpdate() override;
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDisable() override { dragging = false; }

  /// Another page has become the current one.
  Event<int> pageChanged;

 private:
  double LocalX(const PointerEvent& event) const;
  void Arrange();

  Ref<Entity> content;
  double pageStep;
  double scroll = 0;  ///< In pages.
  double grabbedAt = 0;
  int page = 0;
  bool dragging = false;
};

}  // namespace engine
