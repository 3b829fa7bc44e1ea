/*
 * Builds the layer that popups open in, with its darkening and its blocker, and a separate layer
 * for toasts. BuildPopupLayer creates the system first and then hands it the camera, the templates
 * and the parents it works with. The effect and the blocker are children of the popups' root, so
 * that root has to exist before them.
 */
#include "core/popup/background_effects.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/view_layers.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

namespace {

Popup::PopupBackgroundEffect& AddDarkEffect(Entity& parent) {
  auto& effect = parent.AddChild("background").Stretch().Add<PopupDarkEffect>();
  effect.image = effect.entity.AddChild("dim").Stretch().Add<RawImage>();
  // Starts switched off, since nothing is open yet.
  effect.image->entity.SetActive(false);
  effect.enabledColor = ui::kDim;
  // The same colour at zero alpha, so that a fade between the two changes the opacity and not the
  // hue.
  effect.disabledColor = ui::kDim.WithAlpha(0);
  return effect;
}

Popup::BlockingImage& AddBackBlocker(Entity& parent) {
  Entity& blocker = parent.AddChild("back_blocker").Stretch();
  // An image with a clear colour is invisible but can still take the pointer, which is what makes
  // the blocker work.
  auto& image = blocker.Add<Image>();
  image.color = kClear;
  image.takesPointer = true;
  return blocker.Add<Popup::BlockingImage>();
}

void AddToast(Entity& parent) {
  Entity& holder = parent.AddChild("toast_holder").Stretch();
  holder.SetActive(false);
  Entity& toast = holder.AddChild("toast", {.at = {0, 40}, .size = {620, 64}});
  auto& group = toast.Add<CanvasGroup>();
  group.alpha = 0;
  // A toast is only there to be read, so touches go through to what lies below it.
  group.blocksPointer = false;
  // Stretched to the toast and 6 units larger each way, so a gold edge of 3 units shows around the
  // plate.
  ui::AddImage(toast, "rim", "ui/rounded", {.size = {6, 6}, .stretch = {1, 1}}).color = ui::kGold;
  ui::AddImage(toast, "plate", "ui/rounded", {.stretch = {1, 1}}).color = ui::kPlum;
  const TextStyle style{.size = 24, .fill = ui::kCream, .wrap = true};
  toast.Add<PopupLiteMessage>().messageText = ui::AddText(toast, "message", "", style, {.size = {780, 56}});
}

}  // namespace

void BuildPopupLayer(Entity& root) {
  auto& system = root.Add<Popup::PopupSystem>();
  const Canvas& canvas = ui::AddCanvas(root, view_layer::kPopups);
  system.popupCamera = canvas.camera;
  system.popupTable = PopupTemplates();
  system.rootTransform = canvas.entity.AddChild("popups").Stretch();
  system.bgEffect = AddDarkEffect(*system.rootTransform);
  system.backBlocker = AddBackBlocker(*system.rootTransform);
  // A toast that the consent form or a store sheet covered could not be read, so it has a layer of its own.
  system.addOnTransform =
      ui::AddCanvas(root.AddChild("add_on_layer"), view_layer::kToast).entity.AddChild("add_ons").Stretch();
  AddToast(*system.addOnTransform);
}
