/*
 * Turns pointer events into clicks and shows the button's state on its face by scale and grey
 * material. Events and switches lead to ShowState, which replaces the running tween and touches
 * materials only when the greyed state changes.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr double kDipScale = 0.92;
constexpr double kDipTime = 0.06;
constexpr double kRiseTime = 0.18;

}  // namespace

bool Button::IsInteractable() const {
  // The walk starts at the button's own entity, so a group there counts too.
  for (Ref<Entity> around = entity; around; around = around->Parent()) {
    const Ref<CanvasGroup> group = around->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value && IsActiveAndEnabled()) ShowRestingState();
}

void Button::Awake() {
  // The clear image gives a button without a renderer something for the pointer to hit.
  if (!entity.Get<Renderer>()) entity.Add<Image>().color = kClear;
  entity.Get<Renderer>()->takesPointer = true;
}

void Button::OnEnable() { ShowRestingState(); }

void Button::OnDisable() {
  dip.Kill();
  // The killed tween would otherwise leave the face at a scale partway through its dip.
  if (face) face->SetLocalScale(1);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) ShowState(State::Pressed);
}

void Button::OnPointerUp(const PointerEvent&) { ShowRestingState(); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void Button::ShowState(State state) {
  if (!face) return;
  dip.Kill();
  if (state == State::Pressed) {
    dip = tween::Scale(*face, kDipScale, kDipTime).SetUnscaled();
  } else if (face->LocalScale() != Vec2{1, 1}) {
    dip = tween::Scale(*face, 1, kRiseTime).SetEase(Ease::OutBack).SetUnscaled();
  }

  const bool disabled = state == State::Disabled;
  if (std::exchange(greyed, disabled) == disabled) return;
  const auto grey = disabled ? Material::Make(Shader::Grey) : nullptr;
  for (Renderer* renderer : face->GetAllInChildren<Renderer>(true)) {
    // A renderer with a material of another shader keeps it, both on greying and on return.
    if (!renderer->material || renderer->material->shader == Shader::Grey) renderer->material = grey;
  }
}

}  // namespace engine
