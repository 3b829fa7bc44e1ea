/*
 * Builds the two faces of the room's interface: the normal HUD and the edit mode. Each is a
 * stretched container on the canvas with a view component that receives references to its buttons.
 * AddHud makes the buttons along the edges itself, then passes the same view to AddHomeWidgets for
 * the rest. Apart from the play button, the buttons made here get no action here.
 */
#include "core/text/localization_text.h"
#include "core/ui/shining.h"
#include "decor/game_decor_controller.h"
#include "decor/hud/direct_ui_view.h"
#include "decor/hud/edit_room_ui_view.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"

namespace home {
namespace {

using ui::Tone;

Entity& AddCornerButton(Entity& hud, const char* name, int slot, Tone tone, Sprite icon) {
  return ui::AddButton(hud, name, BottomRowSlot(slot), {.tone = tone, .icon = icon}).button->entity;
}

void AddPlayButton(Entity& hud, Decor::DirectUIView& view) {
  const Placement place{.at = {-110, 50}, .size = {188, 74}, .anchor = anchor::kBottomRight};
  const ui::ButtonParts play = ui::AddButton(hud, "play", place, {.label = ui::Localized("home_level")});
  play.face->Add<Shining>();
  play.button->onClick.Add(kNoOwner, Decor::GameDecorController::ShowPopupMatch3Preparing);
  view.playButton = play.button->entity;
  // The label has this component because it was made from Localized words. A plain string there
  // would leave the view without its level text.
  view.levelText = play.label->entity.Get<LocalizationText>();
}

// Run by the edit view on an entity it supplies, once for every icon it needs. The pin is 48 by 57
// and so stands out beyond the 46 by 46 of the button.
void BuildEditButton(Entity& object) {
  object.SetSize({46, 46});
  auto& button = object.Add<Button>();
  button.face = ui::AddImage(object, "face", "icons/pin_locked", {.at = {0, -3}, .size = {48, 57}}).entity;
}

}  // namespace

Placement BottomRowSlot(int slot) {
  constexpr Vec2 kSquare{64, 64};
  // Slots 0 to 3 lie at x = 48, 122, 196 and 270. AddHud takes the first two, and the daily
  // buttons take the others.
  constexpr double kStep = kSquare.x + 10;
  return {.at = {48 + kStep * slot, 42}, .size = kSquare, .anchor = anchor::kBottomLeft};
}

Hud AddHud(Entity& canvas) {
  Entity& hud = canvas.AddChild("hud").Stretch();
  hud.Add<CanvasGroup>();
  auto& view = hud.Add<Decor::DirectUIView>();

  const Placement settings{.at = {-38, -36}, .size = {52, 52}, .anchor = anchor::kTopRight};
  view.settingButton = ui::AddRoundButton(hud, "settings", settings, Tone::Blue, "icons/settings").button->entity;
  view.roomViewButton = AddCornerButton(hud, "rooms", 0, Tone::Blue, "icons/home");
  view.editItemsButton = AddCornerButton(hud, "edit", 1, Tone::Orange, "icons/edit");
  AddPlayButton(hud, view);
  // The widgets are added here, after the buttons above, and fill the remaining fields of the
  // view.
  return {view, AddHomeWidgets(hud, view)};
}

Decor::EditRoomUIView& AddEditMode(Entity& canvas) {
  Entity& object = canvas.AddChild("edit_mode").Stretch();
  auto& view = object.Add<Decor::EditRoomUIView>();
  view.unlockedAllSprite = "icons/pin_done";
  view.unlockedSprite = "icons/pin_edit";
  // A function takes the place of a prefab.
  view.iconButtonPrefab = BuildEditButton;
  view.iconButtonPackTransform = object.AddChild("items");

  const Placement place{.at = {-110, 50}, .size = {188, 68}, .anchor = anchor::kBottomRight};
  view.exitButton =
      ui::AddButton(object, "done", place, {.tone = Tone::Blue, .label = ui::Localized("home_edit_done")}).button;
  object.SetActive(false);
  return view;
}

}  // namespace home
