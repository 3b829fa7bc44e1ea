#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"

/// A button that swaps two objects, in place of turning grey, when it is disabled.
class ButtonActiveObject : public Button {
 public:
  Ref<Entity> ObjNormalState;
  Ref<Entity> ObjDisabledState;

 protected:
  void ShowState(State state) override {
    if (state == State::Pressed) return;
    if (ObjNormalState) ObjNormalState->SetActive(state == State::Normal);
    if (ObjDisabledState) ObjDisabledState->SetActive(state == State::Disabled);
  }
};
