#pragma once

#include <string>

#include "core/popup/popup_base.h"

class GoalList;
class LocalizationText;

/// Offers to leave a running level, to play it again or to go home. Either costs a life, unless unlimited lives run;
/// closing it costs nothing.
class PopupGameGiveup : public Popup::PopupBase {
 public:
  bool CanClose() const override { return canClose && !isLeaving; }
  void Awake() override;
  void Show() override { ScaleIn(); }

  void PressConfirm();
  void PressHomeDesign();

  Ref<GoalList> goals;
  Ref<Entity> lifeCost;
  Ref<LocalizationText> warning;

 private:
  void GiveUp(const std::string& sceneName, const std::string& occasion);

  bool isLeaving = false;
};
