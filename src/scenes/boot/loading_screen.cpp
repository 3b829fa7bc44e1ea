/*
 * Builds the hidden loading screen and the manager that brings it up. The controller gets the
 * group, the tips, the bar and the text as references, and a tip is one full-size child of the
 * shared card.
 */
#include "core/boot/loading_screen_controller.h"
#include "core/view_layers.h"
#include "engine/input/input_shield.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

namespace {

struct Tip {
  const char* key;
  const char* picture;
};

constexpr Tip kTips[] = {
    {"tip_coins", "icons/coins_4"}, {"tip_line", "goals/line_h"},    {"tip_bomb", "goals/bomb"},
    {"tip_restyle", "icons/brush"}, {"tip_prism", "goals/rainbow"},  {"tip_combine", "icons/start_bomb"},
    {"tip_lives", "icons/hearts"},  {"tip_daily", "icons/calendar"},
};

Entity& AddTip(Entity& card, const Tip& tip) {
  Entity& object = card.AddChild(tip.key).Stretch();
  // The picture sits at the centre of the frame that BuildLoadingScreen adds at the same -226. At
  // 84 units it leaves 10 free on either side of the 104 wide frame; move the two together.
  ui::Bob(ui::AddIcon(object, "picture", tip.picture, {-226, 0}, 84).entity, 3, 1.4);
  ui::AddText(object, "text", ui::Localized(tip.key), ui::BodyStyle(22, Align::Left),
              {.at = {58, 0}, .size = {440, 96}});
  return object;
}

}  // namespace

void BuildLoadingScreen(Entity& root) {
  Entity& screen = ui::AddCanvas(root, view_layer::kLoading).entity.AddChild("loading_screen").Stretch();
  // Only the screen is switched off. The manager goes on the root, which stays active, and reaches
  // the screen through its controller.
  screen.SetActive(false);
  screen.Add<InputShield>();
  auto& loading = screen.Add<LoadingScreenController>();
  loading.group = screen.Add<CanvasGroup>();
  root.Add<LoadSceneManager>().loadingScreenController = loading;

  ui::AddBackdrop(screen, "backdrops/loading");
  ui::AddImage(screen, "logo", "ui/logo", {.at = {0, 166}, .size = {364, 168}});

  Entity& card = ui::AddPanel(screen, "tips", {.at = {0, 158}, .size = {610, 138}, .anchor = anchor::kBottom}).entity;
  ui::AddInset(card, "frame", {.at = {-226, 0}, .size = {104, 98}});
  for (const Tip& tip : kTips) loading.tipPack.emplace_back(AddTip(card, tip));

  loading.fillImg =
      ui::AddProgressBar(screen, "bar", {.at = {0, 52}, .size = {520, 34}, .anchor = anchor::kBottom}).fill;
  // Placed at the same spot as the bar and added after it, so that the words lie on top of it.
  loading.textLoading = ui::AddText(screen, "loading", ui::Localized("loading_text"), ui::OutlinedStyle(20),
                                    {.at = {0, 52}, .size = {400, 30}, .anchor = anchor::kBottom});
}
