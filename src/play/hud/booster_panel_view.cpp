/*
 * Makes one button per entry of `boosterTypes` and fills `boosterUI`, the list that the lookup and
 * the count refresh walk. Each booster gets its material, guide and text keys before its
 * `ForceStart`, and the labels are written once all buttons exist.
 */
#include "play/hud/booster_panel_view.h"

#include "core/player/player_data.h"
#include "play/boosters/booster.h"
#include "play/boosters/booster_utility.h"
#include "play/boosters/button_booster.h"
#include "play/hud/booster_guide_view.h"

namespace Match3 {

void BoosterPanelView::Awake() {
  for (const BoosterType type : boosterTypes) {
    // `at` throws on a type without an entry, so the table must be complete before this runs.
    const BoosterInfo& info = infoTable.at(type);
    ButtonBooster& button =
        *Entity::Instantiate(info.id, boosterButtonPrefab, boosterGroupTransform).Get<ButtonBooster>();
    button.ForceStart(type);

    Booster& booster = *boosterUI.emplace_back(button.booster);
    booster.disabledMaterial = boosterDisabledMaterial;
    booster.guideView = guideView;
    booster.textName = info.id + "_name";
    booster.textGuide = info.id + "_guide";
    booster.ForceStart();
    booster.SetImage(info.picture);
    // Reaching the unlock level is enough: with 10, level 9 locks and level 10 does not.
    if (PlayerData::current->match3Data.level < BoosterUtility::GetIngameUnlockLevel(type)) booster.SetLocked();
  }
  UpdateTextBoosterCount();
}

Ref<Entity> BoosterPanelView::GetBoosterButtonWithType(BoosterType type) const {
  for (Booster* booster : boosterUI) {
    if (booster->boosterType == type) return booster->entity;
  }
  return {};
}

void BoosterPanelView::UpdateTextBoosterCount() {
  for (Booster* booster : boosterUI) booster->UpdateTextBoosterCount();
}

}  // namespace Match3
