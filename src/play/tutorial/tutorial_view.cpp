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

// Where the guide may go: steps of this many canvas units around its place, this far in each direction.
constexpr double kGuideStep = 12;
constexpr int kGuideSteps = 40;
/// What moving the guide one canvas unit costs, against covering a square unit of something worth one.
constexpr double kGuideMoveCost = 6;
constexpr double kHoleWeight = 4;
constexpr double kOffScreenWeight = 8;
/// Around the hand's fingertip, in canvas units: the picture and the way it slides.
constexpr Rect kHandReach{{-70, -120}, {70, 20}};
constexpr double kScreenMargin = 6;

double Overlap(const Rect& a, const Rect& b) {
  const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

double Area(const Rect& box) { return box.Size().x * box.Size().y; }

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

Rect TutorialView::PlaceMask(Sprite shape, const Rect& screenArea, double pictureScale) {
  const Rect area{renderCamera->ScreenToWorld(screenArea.min), renderCamera->ScreenToWorld(screenArea.max)};
  const bool cell = shape == cellHole;
  const Vec2 drawnSize = cell ? area.Size() + 2 * kCornerScale * cellHoleSpread : area.Size() * pictureScale;
  Entity& hole = maskCamera->entity.AddChild("hole", {area.Centre(), drawnSize});
  hole.viewLayer = maskCamera->viewLayer;
  hole.Add<Image>(shape).borderScale = cell ? kCornerScale : 1;
  slotMasks.emplace_back(hole);
  holeAreas.push_back(screenArea);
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
  const Rect area = Rect::Around(screenPosition, Vec2(circleDiameter * size * Canvas::ScaleFactor()));
  return PlaceMask(circleHole, area, circleHoleScale);
}

Rect TutorialView::PlaceImageMask(const Image& targetImage) {
  const Camera& camera = *Camera::Showing(targetImage.entity);
  const Rect bounds = targetImage.WorldBounds();
  return PlaceMask(targetImage.sprite, {camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)});
}

void TutorialView::ClearMasks() {
  for (Entity* hole : std::exchange(slotMasks, {})) hole->Destroy();
  holeAreas.clear();
}

void TutorialView::PlaceGuide(Vec2 position, std::span<const KeepClear> others) {
  SetCharacterPosition(position);
  // Everything is weighed in the overlay's world, whose unit is the canvas unit.
  const auto toWorld = [this](const Rect& screenArea) {
    return Rect{renderCamera->ScreenToWorld(screenArea.min), renderCamera->ScreenToWorld(screenArea.max)};
  };
  std::vector<std::pair<Rect, double>> keep;
  for (const Rect& hole : holeAreas) keep.emplace_back(toWorld(hole), kHoleWeight);
  if (handRoot->ActiveSelf()) {
    const Vec2 tip = handRoot->Position();
    keep.emplace_back(Rect{tip + kHandReach.min, tip + kHandReach.max}, kHoleWeight);
  }
  for (const KeepClear& other : others) keep.emplace_back(toWorld(other.screenArea), other.weight);
  if (tapHint->ActiveSelf()) keep.emplace_back(tapHint->WorldRect(), kHoleWeight);

  // The skip button shows only once the dim has faded in, but it must find its room now.
  std::vector<Rect> parts;
  for (const Entity* part : guideParts) {
    const bool shows = part->ActiveSelf() || (part == &skipButton->entity && showSkipButton);
    if (shows && part->Parent()->ActiveInHierarchy()) parts.push_back(part->WorldRect());
  }
  const Rect screen = toWorld({{0, 0}, Screen::Size()});
  const Rect inside{screen.min + kScreenMargin, screen.max - kScreenMargin};

  const auto costAt = [&](Vec2 shift) {
    double cost = glm::length(shift) * kGuideMoveCost;
    for (const Rect& part : parts) {
      const Rect moved{part.min + shift, part.max + shift};
      cost += (Area(moved) - Overlap(moved, inside)) * kOffScreenWeight;
      for (const auto& [area, weight] : keep) cost += Overlap(moved, area) * weight;
    }
    return cost;
  };
  Vec2 best{};
  double bestCost = costAt(best);
  for (int i = -kGuideSteps; i <= kGuideSteps; ++i) {
    for (int j = -kGuideSteps; j <= kGuideSteps; ++j) {
      const Vec2 shift{i * kGuideStep, j * kGuideStep};
      const double cost = costAt(shift);
      if (cost < bestCost) bestCost = cost, best = shift;
    }
  }
  SetCharacterPosition(position + best / character->Parent()->WorldScale());
}

void TutorialView::SetTriggerInvisible(const Rect& screenArea) {
  Entity& trigger = triggerButton->entity;
  trigger.SetSize(screenArea.Size() / Canvas::ScaleFactor());
  trigger.SetPosition(renderCamera->ScreenToWorld(screenArea.Centre())).SetActive(true);
}

}  // namespace Match3
