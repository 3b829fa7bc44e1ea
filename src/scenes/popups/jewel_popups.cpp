/*
 * Builds the popup for choosing a jewel skin, with one tile for each skin in the shop catalogue. A
 * tile previews the pieces in that skin and carries a JewelUnlockView with its id, its cost and
 * its controls. Taps on a tile go to the popup with the tile's index, taps on the unlock button go
 * to that tile's own view, and the select button below serves the whole popup.
 */
#include "meta/general/popup_select_jewel.h"
#include "meta/shop/jewel_unlock_view.h"
#include "meta/shop/shop_catalog.h"
#include "scenes/level/templates/kit/style.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

// The index is the skin's place in the catalogue's list. The views are stored in the same order,
// so the number given to OnPackSelected also finds the view.
JewelUnlockView& AddSkin(PopupSelectJewel& popup, Entity& main, const JewelSkin& skin, int index, Vec2 at) {
  const ui::ButtonParts tile = ui::AddBareButton(main, skin.id, {at, {226, 256}});
  ui::OnTap(tile.button, popup, &PopupSelectJewel::OnPackSelected, index);
  Entity& card = ui::AddCard(*tile.face, "card", {.stretch = {1, 1}}).entity;
  ui::AddText(card, "name", ui::Localized(skin.name), ui::LabelStyle(22), {{0, 100}, {196, 30}});
  Entity& board = ui::AddImage(card, "board", "ui/inset_dark", {{0, 10}, {200, 140}}).entity;
  for (const looks::Hue& hue : looks::kHues) {
    // The place comes from the hue's id, so a colour sits in the same spot on every tile and the
    // skins can be compared.
    ui::AddIcon(board, std::string(hue.name), hue.In(skin.id),
                GridCell(static_cast<std::size_t>(hue.id), looks::kHues.size(), 3, {62, 62}), 56);
  }

  auto& view = tile.button->entity.Add<JewelUnlockView>();
  view.id = skin.id;
  view.unlockGemCost = skin.gemCost;
  // The socket, the tick and the unlock button share the spot at the tile's foot, so moving one
  // means moving all three.
  ui::AddIcon(card, "socket", "ui/disc", {0, -92}, 42).color = ui::kGold.WithAlpha(0.35);
  view.selectedImage = AddSelection(card);
  ui::AddIcon(*view.selectedImage, "tick", "ui/tick", {0, -92}, 50);
  const ui::ButtonParts unlock = AddGemButton(card, "unlock", {{0, -92}, {170, 50}}, skin.gemCost);
  ui::AddIcon(unlock.button->entity, "lock", "icons/lock", {-78, 8}, 40);
  view.gemCostText = unlock.price;
  view.unlockButton = ui::OnTap(unlock.button, view, &JewelUnlockView::UnlockButtonPressed);
  return view;
}

}  // namespace

void BuildJewelPopup(Entity& root) {
  auto& popup = root.Add<PopupSelectJewel>();
  Entity& main =
      AddFrame(popup,
               {.title = ui::Localized("skins_title"), .size = {800, 470}, .at = {0, -14}, .tone = ui::Tone::Purple})
          .main;
  const std::vector<JewelSkin>& skins = ShopCatalog::Shipped().jewelSkins;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    // As many columns as skins makes a single row. A step of 246 leaves 20 between tiles 226 wide:
    // three take 718 of the frame's 800, but four would need 964.
    const Vec2 at = GridCell(i, skins.size(), skins.size(), {246, 0}) + Vec2{0, 46};
    popup.jewelUnlockViews.emplace_back(AddSkin(popup, main, skins[i], static_cast<int>(i), at));
  }
  ui::AddText(main, "note", ui::Localized("skins_note"), ui::CaptionStyle(), {{0, -112}, {720, 26}});
  ui::OnTap(ui::AddButton(main, "select", {{0, -172}, {240, 64}}, {.label = ui::Localized("skins_select")}).button,
            popup, &PopupSelectJewel::SelectButtonPress);
  AddGemCounter(root);
}
