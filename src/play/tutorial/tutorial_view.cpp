#include "play/tutorial/tutorial_view.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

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
/// How far the guide keeps from the tap hint, so that the two read as apart.
constexpr double kTapHintGap = 24;
/// The tap hint slides along the foot of the screen more readily than the guide moves, since the guide's place is
/// chosen for its step and the tap hint's is not; it rises no more readily.
constexpr double kTapHintSlideCost = 1;

double Overlap(const Rect& a, const Rect& b) {
  const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

double Area(const Rect& box) { return box.Size().x * box.Size().y; }

Rect Moved(const Rect& box, Vec2 shift) { return {box.min + shift, box.max + shift}; }

double GuideWayCost(Vec2 shift) { return glm::length(shift) * kGuideMoveCost; }
double TapHintWayCost(Vec2 shift) { return glm::length(Vec2(shift.x * kTapHintSlideCost, shift.y * kGuideMoveCost)); }

/// Where the guide and the tap hint may go, in the overlay's world: steps around their places, row by row.
std::vector<Vec2> Shifts() {
  std::vector<Vec2> shifts;
  for (int i = -kGuideSteps; i <= kGuideSteps; ++i) {
    for (int j = -kGuideSteps; j <= kGuideSteps; ++j) shifts.emplace_back(i * kGuideStep, j * kGuideStep);
  }
  return shifts;
}
/// The index of no shift among `Shifts()`.
constexpr std::size_t kNoShift = static_cast<std::size_t>(kGuideSteps) * (2 * kGuideSteps + 1) + kGuideSteps;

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

std::vector<std::pair<Rect, double>> TutorialView::AreasToKeepClear(std::span<const KeepClear> others) const {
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
  return keep;
}

std::vector<Rect> TutorialView::GuideShapes() const {
  // The skip button shows only once the dim has faded in, but it must find its room now.
  std::vector<Rect> parts;
  for (const Entity* part : guideParts) {
    const bool shows = part->ActiveSelf() || (part == &skipButton->entity && showSkipButton);
    if (shows && part->Parent()->ActiveInHierarchy()) parts.push_back(part->WorldRect());
  }
  return parts;
}

std::vector<double> TutorialView::CostsAt(std::span<const Vec2> shifts, std::span<const Rect> shapes,
                                          std::span<const std::pair<Rect, double>> keep, double margin,
                                          const std::function<double(Vec2)>& wayCost) const {
  const Rect screen{renderCamera->ScreenToWorld({0, 0}), renderCamera->ScreenToWorld(Screen::Size())};
  const Rect inside{screen.min + margin, screen.max - margin};
  std::vector<double> costs;
  costs.reserve(shifts.size());
  for (const Vec2& shift : shifts) {
    double cost = wayCost(shift);
    for (const Rect& shape : shapes) {
      const Rect moved = Moved(shape, shift);
      cost += (Area(moved) - Overlap(moved, inside)) * kOffScreenWeight;
      for (const auto& [area, weight] : keep) cost += Overlap(moved, area) * weight;
    }
    costs.push_back(cost);
  }
  return costs;
}

void TutorialView::PlaceGuide(Vec2 position, std::span<const KeepClear> others) {
  SetCharacterPosition(position);
  const std::vector<Rect> parts = GuideShapes();
  const std::vector<Vec2> shifts = Shifts();
  const std::vector<std::pair<Rect, double>> keep = AreasToKeepClear(others);
  const std::vector<double> guideCosts = CostsAt(shifts, parts, keep, kScreenMargin, GuideWayCost);
  // Where nothing is cheaper, the guide stays where it is.
  std::size_t guide = kNoShift;
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    if (guideCosts[i] < guideCosts[guide]) guide = i;
  }

  if (tapHint->ActiveSelf()) {
    // The tap hint and the guide are placed together: of all the pairs of places, the one that costs the two least,
    // where the guide keeps a little away from the tap hint. The tap hint may go nearer the edge than the guide.
    tapHint->SetAnchoredPosition(tapHintHome);
    const Rect plate = tapHint->WorldRect();
    const std::array plateShape{plate};
    const std::vector<double> plateCosts = CostsAt(shifts, plateShape, keep, 0, TapHintWayCost);
    std::vector<std::size_t> order(shifts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return plateCosts[i]; });
    const double cheapestGuide = guideCosts[guide];
    double best = std::numeric_limits<double>::infinity();
    std::size_t platePlace = kNoShift;
    for (const std::size_t p : order) {
      if (plateCosts[p] + cheapestGuide >= best) break;
      const Rect around{plate.min + shifts[p] - kTapHintGap, plate.max + shifts[p] + kTapHintGap};
      for (std::size_t g = 0; g < shifts.size(); ++g) {
        double cost = plateCosts[p] + guideCosts[g];
        if (cost >= best) continue;
        for (const Rect& part : parts) cost += Overlap(Moved(part, shifts[g]), around) * kHoleWeight;
        if (cost < best) best = cost, guide = g, platePlace = p;
      }
    }
    tapHint->SetAnchoredPosition(tapHintHome + shifts[platePlace] / tapHint->Parent()->WorldScale());
  }
  SetCharacterPosition(position + shifts[guide] / character->Parent()->WorldScale());
}

void TutorialView::SetTriggerInvisible(const Rect& screenArea) {
  Entity& trigger = triggerButton->entity;
  trigger.SetSize(screenArea.Size() / Canvas::ScaleFactor());
  trigger.SetPosition(renderCamera->ScreenToWorld(screenArea.Centre())).SetActive(true);
}

}  // namespace Match3
