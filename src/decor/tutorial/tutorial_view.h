#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

class Character;
class LocalizationText;
namespace engine {
class SpriteMask;
}

namespace Decor {

/// The overlay of the room tutorials: a dim layer with one hole, a hand, and a character with a speech bubble.
/// Hole and hand follow their targets. Margins and offsets are world units.
class TutorialView : public Component {
 public:
  enum class Hole { Rounded, Round };

  /// Takes the pointer while nothing shows.
  void SetInvisibleActive();
  void Show();
  /// With `active` the overlay goes on taking the pointer.
  void Hide(bool active);

  /// Cuts the hole around a rectangle of the interface, and lays the trigger button over it. A round hole is a circle
  /// as wide as the shorter side.
  void HighlightTarget(Entity& target, Vec2 margin, Vec2 offset = {}, Hole shape = Hole::Rounded);
  /// The same for a picture in the room.
  void HighlightTarget(SpriteRenderer& target, Vec2 margin, Vec2 offset = {}, Hole shape = Hole::Rounded);
  /// A hand with a turn (degrees, anticlockwise about its fingertip) is placed as it is turned; one without hangs
  /// down and to the right, or wherever the screen leaves it room.
  void SetHand(Entity& target, Vec2 offset = {}, double turn = 0);
  void SetText(const std::string& key);
  /// What the text has in round brackets is shown in the colour.
  void SetTextColor(const std::string& key, std::string_view colorHex);

  void LateUpdate() override;
  void OnDisable() override;

  Ref<Image> blockingPanel;
  Ref<SpriteRenderer> panelRenderer;  ///< The dim layer.
  Ref<SpriteMask> spriteMask;
  /// Both fade out at their edges, so the mask is drawn larger than the hole, until the fade is half way at its rim.
  Sprite roundedHole;
  double roundedHoleSpread = 0;  ///< Added on each side, in the mask's units.
  Sprite roundHole;
  double roundHoleScale = 1;
  Ref<Button> triggerButton;
  Ref<Entity> handRoot;
  Ref<Entity> character;
  Ref<Character> speaker;
  Ref<Entity> textBaseImage;
  Ref<LocalizationText> tutorialText;
  Color panelColor;
  double fadeTime = 0.25;
  Curve baseTextAnimCur = Curve::Between(0, 1, Ease::OutBack);

 private:
  struct Highlight {
    Ref<Entity> rectangle;
    Ref<SpriteRenderer> picture;
    Vec2 margin;
    Vec2 offset;
    Hole shape = Hole::Rounded;
  };

  void Aim(const Highlight& target);
  void HideHints();
  void PopBubble();
  void PlaceHand() const;

  Highlight highlight;
  Ref<Entity> handTarget;
  Vec2 handOffset;
  double handTurn = 0;
};

}  // namespace Decor
