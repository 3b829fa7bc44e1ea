#pragma once

#include <vector>

#include "engine/base/action.h"
#include "engine/scene/entity.h"

namespace engine {

class Camera;
class Renderer;

struct PointerEvent {
  Vec2 position;       ///< In screen pixels.
  Vec2 pressPosition;  ///< Where the pointer went down.
  Ref<Camera> camera;  ///< The camera that shows what was pressed.

  Vec2 WorldPosition() const;
};

/// Receives the pointer. A press goes to the frontmost renderer under it that `takesPointer`, and from there to the
/// nearest object, itself or an ancestor, with an enabled `PointerTarget`.
class PointerTarget : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pointer was released over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// A drag goes to the nearest target that wants it. One that an ancestor takes cancels the click.
  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Passes pointer events on to listeners.
class EventTrigger : public PointerTarget {
 public:
  Event<const PointerEvent&> pointerDown;
  Event<const PointerEvent&> pointerClick;
  Event<const PointerEvent&> drag;

  void OnPointerDown(const PointerEvent& event) override { pointerDown(event); }
  void OnPointerClick(const PointerEvent& event) override { pointerClick(event); }
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override { drag(event); }
};

class Pointer {
 public:
  /// The renderers at a screen point that take the pointer, frontmost first.
  static std::vector<Ref<Renderer>> HitsAt(Vec2 screenPosition);
  /// The object whose `PointerTarget` a press at this point would reach, or nothing.
  static Ref<Entity> TargetAt(Vec2 screenPosition);

 private:
  friend class Engine;
  static void Dispatch();
};

}  // namespace engine
