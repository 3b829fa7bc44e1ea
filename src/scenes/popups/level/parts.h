#pragma once

#include <string_view>
#include <vector>

#include "scenes/ui/kit.h"

class GoalList;

/// What several of the level's popups are made of.
namespace level_popups {

/// A row of goal icons with their counts. Each takes 100 x 84 units.
GoalList& AddGoals(Entity& parent, Vec2 at);
/// The same in a hollow, under a caption that lies above `at`.
GoalList& AddGoalBox(Entity& parent, const std::string& captionKey, Vec2 at, double width);

/// One of the two answers at the foot of the frame before a level and of the one that gives it up: `side` is -1 for
/// the left and 1 for the right.
Placement FootButton(double side);

/// The player's gems, on a tab that hangs from the middle of the panel's foot, where it covers none of the level's
/// interface.
Entity& AddGemBalance(Entity& panel);

/// Beside a frame 520 units wide, with her waving hand clear of its rim: how far from the middle Maya stands, and her
/// scale.
constexpr double kBesideFrameX = 392;
constexpr double kBesideFrameScale = 0.88;

/// A character who rises from the bottom of the screen whenever the popup shows, `x` from its middle.
Character& AddRisingCharacter(Entity& root, double x, const ui::CharacterLook& look, double delay = 0);

struct LetteringLook {
  Vec2 at;
  TextStyle style;
  double maxWidth = 0;
  double arch = 0;  ///< How far the ends lie below the middle.
};

/// A word as separate letters, each a `Text` on the first child of an object of its own.
std::vector<Ref<Entity>> AddLettering(Entity& parent, std::string_view key, const LetteringLook& look);

}  // namespace level_popups
