/*
 * Explains the selected booster and blocks the other registered buttons until `Hide` enables them
 * all again. The game UI is told of both changes, so each `Show` needs its `Hide`.
 */
#include "play/hud/booster_guide_view.h"

#include "core/popup/popup_base.h"
#include "core/text/localization_text.h"
#include "engine/ui/image.h"
#include "play/boosters/booster.h"
#include "play/hud/match3_game_ui.h"

namespace Match3 {

void BoosterGuideView::RegistBoosterButton(Booster& booster) { boosterButtons.emplace_back(booster); }

void BoosterGuideView::Show(const Booster& selected) {
  entity.SetActive(true);
  boosterIcon->sprite = selected.Icon();
  title->ApplyTextWithKey(selected.textName);
  textGuide->ApplyTextWithKey(selected.textGuide);
  PopupAnimationUtility::AnimateScale(*bg, Ease::OutBack, 0.6, 1, 0.2);
  // Compared by address: `selected` must be the registered object itself, since a copy would leave
  // every button disabled.
  for (Booster* booster : boosterButtons) booster->SetInteractable(booster == &selected);
  Match3GameUI::Instance()->OnBoosterSelected();
}

void BoosterGuideView::Hide() {
  entity.SetActive(false);
  for (Booster* booster : boosterButtons) booster->SetInteractable(true);
  Match3GameUI::Instance()->OnBoosterDeselected();
}

}  // namespace Match3
