#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

class Character;
class LocalizationText;

namespace Match3 {

/// The overlay of the level and head-start tutorials: a dim layer with holes, a hand, and a character with a bubble.
/// While it is active, its panel keeps the pointer from everything below. Points and sizes are in screen pixels.
class TutorialView : public Component {
 public:
  static constexpr const char* kHandMoveBottom = "TutorialHandMoveBottom";
  static constexpr const char* kHandMoveLeft = "TutorialHandMoveLeft";
  static constexpr const char* kHandTouch = "TutorialHandTouch";

  void OnScreenResized() override;

  /// Shows a step's hint, which `place` puts together. It runs again when the window changes, and on `Resume`.
  void Show(Action<> place);
  void Hide(bool keepActive);
  void SetInvisibleActive();
  /// Out of sight until `Resume`, which brings back whatever was showing.
  void Pause();
  void Resume();

  void SetHand(Vec2 screenPosition, std::string_view animationClipName);
  void SetText(std::string key);
  void SetCharacterPosition(Vec2 position) { character->SetAnchoredPosition(position); }

  /// Part of the screen that the guide ought not to cover; the heavier, the more it is worth moving for.
  struct KeepClear {
    Rect screenArea;
    double weight = 1;
  };
  /// Puts the guide at `position`, or as near to it as it can go without covering the holes, the hand and `others`,
  /// and without leaving the screen. When the tap hint shows, it is placed with it in the same way, from its home at
  /// the foot of the screen, and the guide keeps a little away from it. Call it once the step's holes and hand are in
  /// place.
  void PlaceGuide(Vec2 position, std::span<const KeepClear> others);

  // Each of these cuts a hole, and returns the part of the screen that it leaves clear.

  Rect PlaceSlotMask(Vec2 screenPosition, double cellSize);
  /// A link in a chain of holes. It reaches one unit into both neighbours, along `angle`; `offset` is in those units.
  Rect PlaceSlotCombinedMask(Vec2 screenPosition, double cellSize, Vec2 offset, double angle);
  Rect PlaceCircleMask(Vec2 screenPosition, double size);
  Rect PlaceImageMask(const Image& targetImage);
  void ClearMasks();

  void SetTriggerInvisible(const Rect& screenArea);

  Ref<Camera> renderCamera;
  Ref<Camera> maskCamera;  ///< Draws the holes into a texture. It sees the same part of the world as `renderCamera`.
  Ref<RawImage> rawImage;  ///< Shows its colour wherever that texture is clear.
  Ref<Image> blockingPanel;
  Ref<Button> triggerButton;
  Ref<Button> skipButton;
  bool showSkipButton = false;
  Color panelColor;
  Sprite cellHole;
  double cellHoleSpread = 0;  ///< How far, in the picture's units, its edge lies beyond the hole's half-faded rim.
  Sprite circleHole;
  double circleDiameter = 0;   ///< At size 1, in canvas units.
  double circleHoleScale = 1;  ///< The picture fades out at its edge: its size over that of the hole it cuts.
  Ref<Entity> handRoot;        ///< Its first child has the animator.
  Ref<Entity> character;
  Ref<Character> speaker;
  Ref<Entity> textBaseImage;
  Ref<LocalizationText> tutorialText;
  Ref<Entity> tapHint;  ///< For a step that a tap anywhere ends.
  Vec2 tapHintHome;     ///< Its anchored position when nothing is in its way.
  /// The guide's parts that must keep clear of what a step shows: the figure, the bubble, the buttons beside them.
  std::vector<Ref<Entity>> guideParts;

 private:
  /// The picture is drawn `pictureScale` times the size of the area, around its centre.
  Rect PlaceMask(Sprite shape, const Rect& screenArea, double pictureScale = 1);
  /// The guide's parts that show, in the overlay's world.
  std::vector<Rect> GuideShapes() const;
  /// What a step shows, with `others`, in the overlay's world, each with its weight.
  std::vector<std::pair<Rect, double>> AreasToKeepClear(std::span<const KeepClear> others) const;
  /// What each of `shifts` would cost `shapes`: the way moved, as `wayCost` weighs it, and what they would cover of
  /// `keep` and of the screen's edge, `margin` wide.
  std::vector<double> CostsAt(std::span<const Vec2> shifts, std::span<const Rect> shapes,
                              std::span<const std::pair<Rect, double>> keep, double margin,
                              const std::function<double(Vec2)>& wayCost) const;
  void PrepareMaskTexture();
  void Reveal();
  void Conceal();
  void FadeOut(bool keepActive);

  Action<> hint;
  std::vector<Ref<Entity>> slotMasks;
  std::vector<Rect> holeAreas;  ///< On the screen, one for each of `slotMasks`.
};

}  // namespace Match3
