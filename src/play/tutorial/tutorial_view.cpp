#include "play/tutorial/tutorial_view.h"

#include "core/popup/popup_base.h"
#include "core/text/localization_text.h"
#include "core/ui/character.h"
#include "core/util/execute_utility.h"
#include "engine/draw/camera.h"
#include "engine/draw/render_texture.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Match3 {
namespace {

constexpr double kFadeTime = 0.25;
constexpr double kOffsetUnit = 15.0 / 1080;  ///< Of the screen's height.
/// The corners of a cell's hole must be tighter than the links' overlap, or a chain would show its joints.
constexpr double kCornerScale = 0.45;
constexpr double kTalkSeconds = 1.6;

}  // namespace

void TutorialView::Show(Action<> place) {
  hint = std::move(place);
  Reveal();
}

void TutorialView::Reveal() {
  entity.SetActive(true);
  PrepareMaskTexture();
  maskCamera->SetEnabled(true);
  character->SetActive(true);
  tween::Kill(*rawImage);
  tween::Tint(*rawImage, panelColor, kFadeTime).OnComplete(this, [this] {
    skipButton->entity.SetActive(showSkipButton);
  });
  ClearMasks();
  hint();
}

void TutorialView::PrepareMaskTexture() {
  const int width = std::max(Screen::Width() / 2, 1);
  const int height = std::max(Screen::Height() / 2, 1);
  const RenderTexture* texture = rawImage->texture.get();
  if (texture != nullptr && texture->Width() == width && texture->Height() == height) return;
  rawImage->texture = maskCamera->targetTexture = RenderTexture::Make(width, height);
}

void TutorialView::Hide(bool keepActive) {
  hint = {};
  FadeOut(keepActive);
}

void TutorialView::Conceal() {
  for (Entity* part : {&triggerButton->entity, &skipButton->entity, character.Get(), handRoot.Get(), tapHint.Get()}) {
    part->SetActive(false);
  }
  maskCamera->SetEnabled(false);
  tween::Kill(*rawImage);
}

void TutorialView::FadeOut(bool keepActive) {
  Conceal();
  tween::Fade(*rawImage, 0, kFadeTime).OnComplete(this, [this, keepActive] {
    if (!keepActive) entity.SetActive(false);
  });
}

void TutorialView::SetInvisibleActive() {
  hint = {};
  Conceal();
  rawImage->color = panelColor.WithAlpha(0);
  entity.SetActive(true);
}

// The panel stays, or the click that brings the window back would reach the board.
void TutorialView::Pause() { FadeOut(true); }

void TutorialView::Resume() {
  if (hint) Reveal();
}

void TutorialView::OnScreenResized() {
  // The targets follow the window during the coming frame.
  ExecuteUtility::ExecuteAfterSeconds(this, 2 * Time::kStep, [this] { Resume(); });
}

void TutorialView::SetHand(Vec2 screenPosition, std::string_view animationClipName) {
  handRoot->SetPosition(renderCamera->ScreenToWorld(screenPosition)).SetActive(true);
  handRoot->Child(0).Get<Animator>()->Play(animationClipName);
}

void TutorialView::SetText(std::string key) {
  tutorialText->ApplyTextWithKey(std::move(key));
  PopupAnimationUtility::AnimateScale(*textBaseImage, Ease::OutBack, 0.8, 1, 0.2);
  speaker->TalkFor(kTalkSeconds);
}

Rect TutorialView::PlaceMask(Sprite shape, const Rect& screenArea) {
  const Rect area{renderCamera->ScreenToWorld(screenArea.min), renderCamera->ScreenToWorld(screenArea.max)};
  Entity& hole = maskCamera->entity.AddChild("hole", {area.Centre(), area.Size()});
  hole.viewLayer = maskCamera->viewLayer;
  hole.Add<Image>(shape).borderScale = shape == cellHole ? kCornerScale : 1;
  slotMasks.emplace_back(hole);
  return screenArea;
}

Rect TutorialView::PlaceSlotMask(Vec2 screenPosition, double cellSize) {
  return PlaceMask(cellHole, Rect::Around(screenPosition, Vec2(cellSize)));
}

Rect TutorialView::PlaceSlotCombinedMask(Vec2 screenPosition, double cellSize, Vec2 offset, double angle) {
  const double unit = Screen::Size().y * kOffsetUnit;
  const Vec2 size = Vec2(cellSize) + glm::abs(Direction(angle)) * (2 * unit);
  return PlaceMask(cellHole, Rect::Around(screenPosition + offset * unit, size));
}

Rect TutorialView::PlaceCircleMask(Vec2 screenPosition, double size) {
  return PlaceMask(circleHole, Rect::Around(screenPosition, Vec2(circleDiameter * size * Canvas::ScaleFactor())));
}

Rect TutorialView::PlaceImageMask(const Image& targetImage) {
  const Camera& camera = *Camera::Showing(targetImage.entity);
  const Rect bounds = targetImage.WorldBounds();
  return PlaceMask(targetImage.sprite, {camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)});
}

void TutorialView::ClearMasks() {
  for (Entity* hole : std::exchange(slotMasks, {})) hole->Destroy();
}

void TutorialView::SetTriggerInvisible(const Rect& screenArea) {
  Entity& trigger = triggerButton->entity;
  trigger.SetSize(screenArea.Size() / Canvas::ScaleFactor());
  trigger.SetPosition(renderCamera->ScreenToWorld(screenArea.Centre())).SetActive(true);
}

}  // namespace Match3
