#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/tween.h"

namespace engine {

/// Raises `onClick`. It is pressed through its entity's renderer, or through the entity's rectangle if it has none.
class Button : public PointerTarget {
 public:
  enum class State { Normal, Pressed, Disabled };

  /// Its own switch is on, and so is that of every `CanvasGroup` around it.
  bool IsInteractable() const;
  void SetInteractable(bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
  /// The child that holds the button's look. It dips when pressed and turns grey while the button is disabled,
  /// which leaves the button's own scale to the game.
  Ref<Entity> face;

 protected:
  /// Shows a state on `face`; a subclass may show it another way.
  virtual void ShowState(State state);

 private:
  void ShowRestingState() { ShowState(interactable ? State::Normal : State::Disabled); }

  Tween dip;
  bool interactable = true;
  bool greyed = false;
};

}  // namespace engine
