/*
 * Turns the frame's pointer state into calls on pointer targets. A dispatch handles at most one of
 * press, release and move, and one shared gesture carries the pressed and the dragged entity from
 * press to release. Hit testing goes through the collected draw items for each camera that has no
 * target texture, and the frontmost entity is followed upwards to the nearest enabled target.
 */
#include "engine/input/pointer.h"

#include "engine/app/app.h"
#include "engine/base/run_static.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kDragThreshold = 10.0 / 720;  // Of the screen's height.

/// The press that is going on.
struct Gesture {
  PointerEvent event;
  Ref<Entity> pressed;
  Ref<Entity> dragged;
  bool dragging = false;
};

auto& gesture = RunStatic<Gesture>();

std::vector<PointerTarget*> TargetsOn(const Entity& entity) {
  std::vector<PointerTarget*> targets;
  for (const auto& component : entity.Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target != nullptr && target->IsActiveAndEnabled()) targets.push_back(target);
  }
  return targets;
}

Ref<Entity> NearestTarget(Ref<Entity> entity, bool mustWantDrag) {
  for (; entity; entity = entity->Parent()) {
    for (const PointerTarget* target : TargetsOn(*entity)) {
      if (!mustWantDrag || target->WantsDrag()) return entity;
    }
  }
  return {};
}

Ref<Entity> FrontmostAt(Vec2 screenPosition) {
  const auto hits = Pointer::HitsAt(screenPosition);
  return hits.empty() ? nullptr : &hits.front()->entity;
}

// Accepts null, so callers need not check whether the press found a target.
void Send(const Entity* entity, void (PointerTarget::*hook)(const PointerEvent&)) {
  if (entity == nullptr) return;
  for (PointerTarget* target : TargetsOn(*entity)) {
    detail::RunHook(*target, "pointer event", [&] { (target->*hook)(gesture.event); });
  }
}

void Press(Vec2 position) {
  const Ref<Entity> hit = FrontmostAt(position);
  // The two targets are looked up separately, so a button inside a scrolling list can take the
  // press while the list takes the drag.
  gesture = {.event = {position, position, hit ? Camera::Showing(*hit) : nullptr},
             .pressed = NearestTarget(hit, false),
             .dragged = NearestTarget(hit, true)};
  Send(gesture.pressed, &PointerTarget::OnPointerDown);
}

void Move(Vec2 position) {
  gesture.event.position = position;
  if (!gesture.dragged) return;
  if (!gesture.dragging) {
    // Measured from the press, not from the last move: on a screen 1440 pixels high the drag
    // begins at 20 pixels.
    if (glm::distance(position, gesture.event.pressPosition) < kDragThreshold * Screen::Size().y) return;
    gesture.dragging = true;
    // Emptying `pressed` keeps Release from sending a second pointer up or a click. When one
    // entity takes both, it stays pressed and can still be clicked after the drag.
    if (gesture.pressed != gesture.dragged) Send(std::exchange(gesture.pressed, nullptr), &PointerTarget::OnPointerUp);
    Send(gesture.dragged, &PointerTarget::OnBeginDrag);
  }
  Send(gesture.dragged, &PointerTarget::OnDrag);
}

void Release(Vec2 position) {
  // Decided before any hook runs, as OnPointerUp may move or disable what lies under the pointer.
  const bool clicked = gesture.pressed && Pointer::TargetAt(position) == gesture.pressed;
  Send(gesture.pressed, &PointerTarget::OnPointerUp);
  if (clicked) Send(gesture.pressed, &PointerTarget::OnPointerClick);
  if (gesture.dragging) Send(gesture.dragged, &PointerTarget::OnEndDrag);
  gesture = {};
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const { return camera->ScreenToWorld(position); }

std::vector<Ref<Renderer>> Pointer::HitsAt(Vec2 screenPosition) {
  std::vector<DrawItem> items;
  CollectDrawItems(items);
  std::vector<Ref<Renderer>> hits;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->targetTexture) continue;
    const Vec2 point = camera->ScreenToWorld(screenPosition);
    for (const DrawItem& item : items) {
      if (item.viewLayer != camera->viewLayer || !item.blocksPointer || !item.renderer->takesPointer) continue;
      const Affine& toWorld = item.renderer->entity.ToWorld();
      // A flat transform has no inverse, so this test must come before ApplyInverse.
      if (toWorld.IsFlat() || (item.clip && !item.clip->Contains(point))) continue;
      if (item.renderer->Contains(toWorld.ApplyInverse(point))) hits.emplace_back(item.renderer);
    }
  }
  // They were gathered back to front, and callers expect the frontmost first.
  std::ranges::reverse(hits);
  return hits;
}

Ref<Entity> Pointer::TargetAt(Vec2 screenPosition) { return NearestTarget(FrontmostAt(screenPosition), false); }

void Pointer::Dispatch() {
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerWentDown()) {
    Press(position);
  } else if (Input::PointerWentUp()) {
    Release(position);
  } else if (Input::PointerHeld() && position != gesture.event.position) {
    Move(position);
  }
}

}  // namespace engine
