/*
 * Registers the openers for the consent form, the store sheet and the house ad with the local
 * services. An opener creates a new entity on a shared canvas, shields the input and runs the
 * builder of that sheet. The two questions share AddQuestion, which wires both buttons to a Sheet;
 * the house ad brings its own. The answer callback travels from the opener through the builder
 * into the sheet, which calls it.
 */
#include "core/base/singleton.h"
#include "core/text/custom_localization.h"
#include "core/view_layers.h"
#include "engine/input/input_shield.h"
#include "meta/shop/shop_catalog.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/boot/house_ad.h"
#include "scenes/boot/policy_links.h"
#include "scenes/boot/sheet.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

using services::local::AdKind;
using services::local::Answer;

namespace {

using ui::Localized;
using ui::Tone;

struct Choice {
  const char* name;
  const char* key;
};

/// A dimmed screen with a panel, a blue no and a green yes. Returns the panel.
Entity& AddQuestion(Entity& root, Answer answer, const char* titleKey, Vec2 size, Choice no, Choice yes) {
  ui::AddDim(root);
  // Without a close button, the two choices are the only controls that end the sheet, and both
  // give an answer.
  const ui::PopupLook look{.title = Localized(titleKey), .size = size, .tone = Tone::Blue, .closeButton = false};
  Entity& panel = ui::AddPopupFrame(root, look).main;
  auto& sheet = root.Add<Sheet>(panel, std::move(answer));
  const auto add = [&](Choice choice, double x, Tone tone) -> Button& {
    // The buttons are 220 wide and centred at -120 and 120, which leaves 20 units between them and
    // 460 in all, enough for the narrower panel of 560.
    const Placement placement{.at = {x, 62}, .size = {220, 62}, .anchor = anchor::kBottom};
    return *ui::AddButton(panel, choice.name, placement, {.tone = tone, .label = Localized(choice.key), .textSize = 25})
                .button;
  };
  sheet.AnswerOn(add(no, -120, Tone::Blue), false);
  sheet.AnswerOn(add(yes, 120, Tone::Green), true);
  return panel;
}

void BuildConsentForm(Entity& root, Answer answer) {
  Entity& panel = AddQuestion(root, std::move(answer), "consent_title", {640, 400}, {"refuse", "consent_refuse"},
                              {"accept", "consent_accept"});
  ui::AddPortrait(panel, ui::Person::Maya, {-222, 56}, 124);
  ui::AddText(panel, "body", Localized("consent_body"), ui::BodyStyle(20, Align::Left),
              {.at = {72, 54}, .size = {420, 190}});
  AddPolicyLinks(panel, -70);
}

/// The product's own picture from the catalogue, so that gems look like gems; the store's sign for anything else.
Sprite PictureOf(const std::string& productId) {
  // `Find` gives null for an unknown product, and a known one may have no picture; both cases end
  // up with the shop icon.
  const ShopProduct* product = ShopCatalog::Shipped().Find(productId);
  return product && !product->picture.empty() ? Sprite(product->picture) : Sprite("icons/shop");
}

void BuildStoreSheet(Entity& root, Answer answer, const std::string& productId, const std::string& title,
                     const std::string& price) {
  Entity& panel = AddQuestion(root, std::move(answer), "store_title", {560, 360}, {"cancel", "store_cancel"},
                              {"confirm", "store_confirm"});
  Entity& product = ui::AddInset(panel, "product", {.at = {0, 64}, .size = {480, 124}}).entity;
  ui::AddIcon(product, "picture", PictureOf(productId), {-172, 0}, 104);
  // Starts empty because the next call puts the title in. The price is shown just as it was
  // passed.
  Text& name = ui::AddText(product, "name", "", ui::LabelStyle(26, Align::Left), {.at = {60, 24}, .size = {320, 38}});
  CustomLocalization::Show(name, title);
  ui::AddText(product, "price", price, ui::NumberStyle(34, Align::Left), {.at = {60, -22}, .size = {320, 46}});
  ui::AddText(panel, "notice", Localized("store_notice"), ui::BodyStyle(19), {.at = {0, -40}, .size = {480, 60}});
}

}  // namespace

void BuildServiceSheets(Entity& root) {
  // The openers keep referring to the canvas below this root, so it has to outlive the boot scene.
  root.Add<PreventDestroyingOnLoad>();
  Entity& canvas = ui::AddCanvas(root, view_layer::kServices).entity;
  // The capture refers to the canvas entity itself and not to a local variable, so copies of
  // `open` stay valid after this function returns, for as long as the canvas exists.
  const auto open = [&canvas](const char* name, const Template& build) {
    Entity::Instantiate(
        name,
        [&](Entity& sheet) {
          sheet.Stretch().Add<InputShield>();
          build(sheet);
        },
        &canvas);
  };

  auto& sheets = services::local::Sheets::Current();
  // The inner builder captures `answer` by reference, so it has to run before `open` returns; it
  // must not be kept for later. The same goes for the two openers below.
  sheets.consentForm = {
      canvas, [open](Answer answer) { open("consent_form", [&](Entity& sheet) { BuildConsentForm(sheet, answer); }); }};
  sheets.purchase = {
      canvas, [open](Answer answer, const std::string& productId, const std::string& title, const std::string& price) {
        open("store_sheet", [&](Entity& sheet) { BuildStoreSheet(sheet, answer, productId, title, price); });
      }};
  // The counter is shared so that copies of this opener go on with the same count. It starts at 0
  // and the old value is passed on, so the first ad gets 0 and the fourth gets 3, which is the
  // first campaign again.
  sheets.houseAd = {canvas, [open, shown = std::make_shared<int>()](Answer answer, AdKind kind) {
                      open("house_ad", [&](Entity& sheet) { BuildHouseAd(sheet, answer, kind, (*shown)++); });
                    }};
}
