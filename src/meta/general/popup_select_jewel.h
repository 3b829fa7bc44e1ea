#pragma once

#include <string>
#include <vector>

#include "core/popup/popup_base.h"

class JewelUnlockView;

/// Picks the look of the pieces. Confirming another one starts the level again, free of charge.
class PopupSelectJewel : public Popup::PopupBase {
 public:
  void OnPackSelected(int index);
  void SelectButtonPress();

  void Start() override;
  void Show() override { ScaleIn(); }
  void Close(bool forceDestroying) override;

  std::vector<Ref<JewelUnlockView>> jewelUnlockViews;

 private:
  void ShowSelection() const;

  std::string currentSelectedId;  ///< The skin at the opening.
};
