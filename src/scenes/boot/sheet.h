#pragma once

#include "core/prelude.h"
#include "services/local/sheets.h"

/// Fades a window outside the popup stack in, and grows its panel, whenever it is shown.
class SheetEntrance : public Component {
 public:
  explicit SheetEntrance(Ref<Entity> panel) : panel(panel), group(entity.Add<CanvasGroup>()) {}

  void OnEnable() override;

 protected:
  Ref<Entity> panel;
  Ref<CanvasGroup> group;
};

/// A service's screen, which ends with the player's one answer.
class Sheet : public SheetEntrance {
 public:
  Sheet(Ref<Entity> panel, services::local::Answer answer) : SheetEntrance(panel), answer(std::move(answer)) {}

  void AnswerOn(Button& button, bool yes);
  void End(bool yes);

 private:
  services::local::Answer answer;
};
