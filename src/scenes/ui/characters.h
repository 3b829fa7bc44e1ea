#pragma once

#include <string>

#include "core/ui/character.h"
#include "engine/ui/image.h"

namespace ui {

enum class Person { Maya, Theo };

struct CharacterLook {
  Person person = Person::Maya;
  double scale = 1;
  bool facesLeft = false;  ///< For one who stands on the right.
  Character::Expression expression = Character::Expression::Neutral;
  bool wavesWhenShown = false;
};

/// A living figure whose hips are on the placement's point, so `{.anchor = anchor::kBottomLeft}` shows it from the
/// hips up. At scale 1 its rectangle is 240 x 380 above the hips, its mouth 226 up, and its feet 220 below.
/// The entity's own position, scale and `CanvasGroup` are left for the game to animate.
Character& AddCharacter(Entity& parent, std::string name, Placement hips, const CharacterLook& look);

/// The same cut off at the foot of a window named "window", as if it stood behind what lies below: its hips are
/// `hipsBelow` under the window's foot.
Character& AddCharacterInWindow(Entity& parent, std::string name, const Placement& window, double hipsBelow,
                                const CharacterLook& look);

/// A still face in a round gold frame.
Image& AddPortrait(Entity& parent, Person person, Vec2 at, double size);

}  // namespace ui
