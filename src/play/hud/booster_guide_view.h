#pragma once

#include <vector>

#include "core/prelude.h"

class Booster;
class LocalizationText;

namespace Match3 {

/// Tells what the selected booster does, and keeps the other boosters' buttons off meanwhile.
class BoosterGuideView : public Component {
 public:
  void RegistBoosterButton(Booster& booster);
  void Show(const Booster& selected);
  void Hide();
  /// Without its card, the guide only holds the buttons.
  void SetVisualize(bool flag) { bg->SetActive(flag); }

  Ref<Entity> bg;  ///< The card, with the three below on it.
  Ref<Image> boosterIcon;
  Ref<LocalizationText> title;
  Ref<LocalizationText> textGuide;

 private:
  std::vector<Ref<Booster>> boosterButtons;
};

}  // namespace Match3
