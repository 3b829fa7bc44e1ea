/*
 * Builds the column of booster buttons and the card that explains a booster. The card has to be
 * made first, because `AddBoosterPanel` stores it in the panel view. The panel gets
 * `BuildBoosterButton` as its prefab and a table that gives each booster type a text name and an
 * icon, so the buttons themselves are built later from an empty entity.
 */
#include "scenes/level/booster_hud.h"

#include "core/text/localization_text.h"
#include "core/util/utils.h"
#include "engine/draw/material.h"
#include "engine/ui/layout_row.h"
#include "play/boosters/booster_shuffle.h"
#include "play/boosters/button_booster.h"
#include "play/hud/booster_guide_view.h"
#include "play/hud/booster_panel_view.h"
#include "scenes/ui/kit.h"

namespace {

constexpr Vec2 kButtonSize{80, 80};
// The number badge, the plus and the lock share this spot in the lower right of the button, so
// they are meant to be shown one at a time. The lock starts hidden.
constexpr Vec2 kCorner{29, -25};

void BuildBoosterButton(Entity& root) {
  Entity& highlight = root.AddChild("Eff_Item_use");
  ui::AddGlow(highlight, {}, 170);
  ui::AddRays(highlight, {}, 170);

  Entity& face = *ui::MakeButton(root.SetSize(kButtonSize)).face;
  face.Add<Image>(ui::TonedSprite("round", ui::Tone::Purple));
  ui::AddIcon(face, "Item", {}, {0, 3}, 54);
  ui::AddBadge(face, "Button_number", {.at = kCorner});
  ui::AddIcon(face, "Button_buy", "ui/plus", kCorner, 36);
  ui::AddIcon(face, "Lock", "icons/lock", kCorner, 34).entity.SetActive(false);
  ui::AddPill(face, "Cost", {{5, -32}, {62, 26}}, "icons/gem")
      .text->SetText(Utils::GetCurrencyNumberString(BoosterShuffle::kGemCost));
  // Added last, once the named children exist. No references are handed over here, so treat the
  // child names as part of the contract.
  root.Add<ButtonBooster>();
}

}  // namespace

Match3::BoosterGuideView& AddBoosterGuide(Entity& goalPanel) {
  // The card is 216 high and centred 83 below the panel's top, so it reaches from 25 above that
  // edge to 191 below it.
  Entity& object = goalPanel.AddChild("boosterGuide", {.at = {0, -83}, .anchor = anchor::kTop});
  auto& guide = object.Add<Match3::BoosterGuideView>();
  Entity& card = ui::AddPanel(object, "card", {.size = {182, 216}}).entity;
  guide.bg = card;

  ui::AddGlow(card, {0, 62}, 96);
  guide.boosterIcon = ui::AddIcon(card, "icon", {}, {0, 62}, 58);
  ui::Bob(guide.boosterIcon->entity, 3, 1.2);
  guide.title = ui::AddText(card, "name", "", ui::LabelStyle(21), {{0, 18}, {148, 28}}).entity.Add<LocalizationText>();
  guide.textGuide =
      ui::AddText(card, "guide", "", ui::BodyStyle(16), {{0, -40}, {146, 88}}).entity.Add<LocalizationText>();
  // Both texts start empty and without a key, so they must not display anything by themselves on
  // awake.
  guide.title->autoDisplayOnAwake = guide.textGuide->autoDisplayOnAwake = false;
  object.SetActive(false);
  return guide;
}

Match3::BoosterPanelView& AddBoosterPanel(Entity& column, Match3::BoosterGuideView& guide) {
  using enum Match3::BoosterType;
  auto& view = column.Add<Match3::BoosterPanelView>();
  view.boosterGroupTransform = column.AddChild("boosters").Stretch();
  view.boosterGroupTransform->Add<LayoutRow>(18, LayoutRow::Axis::Vertical);
  view.boosterButtonPrefab = BuildBoosterButton;
  view.boosterDisabledMaterial = Material::Make(Shader::Grey);
  view.guideView = guide;
  // A new booster type needs a row here. The text names differ from the enumerators in places:
  // `HBomb` goes by "h_rocket" and `CandyPack` by "bomb".
  view.infoTable = {{Shuffle, {"shuffle", "icons/shuffle"}},
                    {Hammer, {"hammer", "icons/hammer"}},
                    {HBomb, {"h_rocket", "icons/rocket_h"}},
                    {VBomb, {"v_rocket", "icons/rocket_v"}},
                    {CandyPack, {"bomb", "icons/bomb"}}};
  return view;
}
