#include "core/text/localization_text.h"
#include "core/view_layers.h"
#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/input/input_shield.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "play/tutorial/tutorial_manager.h"
#include "play/tutorial/tutorial_view.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

using Match3::TutorialView;

namespace {

using enum Property;

/// The hand presses, slides by about a cell and lifts.
Clip DragClip(const char* name, Property axis) {
  return {.name = name,
          .tracks = {{"", axis, {{0.4, 0}, {0.95, -56}}},
                     {"", Scale, {{0, 1.15}, {0.3, 0.92}, {1.05, 0.92}, {1.3, 1.15}}},
                     {"", Alpha, {{0, 0}, {0.15, 1}, {1.2, 1}, {1.45, 0}}}},
          .length = 1.55,
          .loop = true};
}

Entity& AddHand(Entity& overlay) {
  Entity& root = overlay.AddChild("hand");
  const Clip touch{.name = TutorialView::kHandTouch,
                   .tracks = {{"", Scale, {{0, 1.1}, {0.3, 0.86}, {0.5, 0.86}, {0.9, 1.1}}}},
                   .loop = true};
  ui::AddPivoted(root, "picture", "icons/hand")
      .entity.Add<Animator>(AnimatorGraph{
          .clips = {touch, DragClip(TutorialView::kHandMoveBottom, Y), DragClip(TutorialView::kHandMoveLeft, X)}});
  return root;
}

/// Theo behind his text box, with the skip button hanging from its corner, so that it never lands on the HUD. Each step
/// moves them where they cover nothing that it shows.
void AddGuide(Entity& overlay, TutorialView& view) {
  Entity& guide = overlay.AddChild("guide");
  view.character = guide;

  ui::AddGlow(guide, {4, 50}, 220, ui::kSunshine.WithAlpha(0.45));
  view.speaker =
      ui::AddCharacterInWindow(guide, "theo", {{4, 64}, {220, 170}}, 50, {.person = ui::Person::Theo, .scale = 0.54});

  Image& box = ui::AddPanel(guide, "bubble", {{55, -50}, {276, 112}});
  box.takesPointer = false;
  box.borderScale = 0.7;
  view.textBaseImage = box.entity;
  view.tutorialText =
      ui::AddText(box.entity, "text", "", ui::BodyStyle(19), {{0, 1}, {246, 84}}).entity.Add<LocalizationText>();
  view.tutorialText->autoDisplayOnAwake = false;

  const ui::ButtonLook skip{
      .tone = ui::Tone::Purple, .label = ui::Localized("dialogue_skip"), .icon = "icons/skip", .textSize = 19};
  const ui::ButtonParts skipParts = ui::AddButton(guide, "skip", {{122, -118}, {150, 40}}, skip);
  ui::KeepLabelClearOfIcon(skipParts, 4);
  view.skipButton = skipParts.button;

  // Theo's head, shoulders and colour fan, as the window shows them.
  const Ref<Entity> figure = guide.AddChild("figure", {{-14, 66}, {174, 166}});
  view.guideParts = {figure, box.entity, view.skipButton->entity};
}

/// On one line at the foot of the screen, where a dialogue says the same. The board may reach that far, so it has a
/// plate of its own; each step moves it off what it shows, and the guide keeps clear of it.
void AddTapHint(Entity& overlay, TutorialView& view) {
  const Placement foot{.at = {0, 21}, .size = {264, 34}, .anchor = anchor::kBottom};
  Image& plate = ui::AddCapsule(overlay, "tap_hint", "ui/pill_dark", foot);
  plate.takesPointer = false;
  ui::AddText(plate.entity, "text", ui::Localized("tutorial_tap"), ui::OutlinedStyle(18), {{0, 1}, {240, 28}});
  ui::Pulse(plate.entity);
  view.tapHint = plate.entity;
  view.tapHintHome = foot.at;
}

}  // namespace

void BuildTutorialOverlay(Entity& root) {
  const Canvas& canvas = ui::AddCanvas(root, view_layer::kTutorial);
  Entity& overlay = canvas.entity.AddChild("level_tutorial").Stretch();
  auto& view = overlay.Add<TutorialView>();
  overlay.Add<InputShield>();
  root.Add<TutorialManager>().tutorialView = view;

  view.renderCamera = canvas.camera;
  view.maskCamera = ui::AddCamera(root.AddChild("mask"), view_layer::kTutorialMask);
  view.maskCamera->clearColor = kClear;
  view.maskCamera->SetEnabled(false);
  view.cellHole = ui::kHolePicture;
  view.cellHoleSpread = ui::kHoleSpread;
  view.circleHole = ui::kRoundHolePicture;
  view.circleDiameter = 184;
  view.circleHoleScale = ui::kRoundHoleScale;

  view.rawImage = overlay.AddChild("dim").Stretch().Add<RawImage>();
  view.rawImage->material = Material::Make(Shader::Cutout);
  view.panelColor = ui::kDim.WithAlpha(0.68);
  view.blockingPanel = ui::AddDim(overlay, kClear);
  view.blockingPanel->entity.name = "panel";
  view.blockingPanel->entity.Add<EventTrigger>();

  AddGuide(overlay, view);
  AddTapHint(overlay, view);
  view.handRoot = AddHand(overlay);
  view.triggerButton = overlay.AddChild("trigger").Add<Button>();
  overlay.SetActive(false);
}
