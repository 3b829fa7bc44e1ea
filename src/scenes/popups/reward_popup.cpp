/*
 * Lays out the reward popup around its prizes, which are not made here: popup.items only receives
 * the main area as their parent.
 */
#include "meta/rewards/popup_reward.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

void BuildRewardPopup(Entity& root) {
  auto& popup = root.Add<PopupReward>();
  // Shade, rays and twinkles hang on the root, so they do not follow changes to the main area.
  popup.darkBgImage = ui::AddImage(root, "shade", "ui/glow", {.size = {1100, 700}});
  popup.darkBgImage->color = Rgb(0x4a2a86);
  ui::AddRays(root, {}, 560, ui::kSunshine.WithAlpha(0.7));
  ui::AddTwinkles(root, {}, {720, 340}, 8);
  Entity& main = root.AddChild("main", {.size = {900, 456}});
  ui::AddRibbon(main, ui::Localized("reward_title"), 440, ui::Tone::Orange);
  popup.items.parent = main;
  const ui::ButtonParts collect =
      ui::AddButton(main, "collect", {{0, -218}, {240, 64}}, {.label = ui::Localized("reward_collect")});
  ui::OnTap(collect.button, popup, &PopupReward::PlayCollectItems);
}
