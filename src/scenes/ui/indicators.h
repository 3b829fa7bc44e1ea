#pragma once

#include <string>

#include "scenes/ui/texts.h"

namespace ui {

/// A number or a few words with the pictures around them. `root` holds it all, to be shown, hidden or moved.
struct Indicator {
  Entity& root;
  Ref<Image> background;
  Ref<Image> icon;
  Ref<Text> text;
};

/// A picture with round ends, which keep their shape at any height.
Image& AddCapsule(Entity& parent, std::string name, Sprite sprite, const Placement& placement);
/// A count on a red dot, or on "ui/badge_green" or "ui/badge_blue". It is 34 x 32 unless the placement has a size.
Indicator AddBadge(Entity& parent, std::string name, const Placement& placement, const Words& count = "",
                   Sprite look = "ui/badge");
/// A balance: a cream pill with a large icon on its left end. `roomOnRight` is kept free for a button.
Indicator AddPill(Entity& parent, std::string name, const Placement& placement, Sprite icon, double roomOnRight = 0);
/// A countdown: a dark pill with a clock on its left end.
Indicator AddTimer(Entity& parent, std::string name, const Placement& placement);
/// An icon as tall as the placement, and an amount to its right.
Indicator AddAmount(Entity& parent, std::string name, const Placement& placement, Sprite icon, const Words& amount,
                    TextStyle style = LabelStyle());
/// A prize: an icon with its amount across its foot.
Indicator AddPrize(Entity& parent, std::string name, Vec2 at, double size, Sprite icon, const Words& amount);
/// A tilted red starburst, as for a discount.
Indicator AddBurst(Entity& parent, std::string name, Vec2 at, double size, const Words& words);

struct ProgressBar {
  Entity& root;
  Ref<Image> fill;  ///< Its `fillAmount` is the progress; it begins empty.
  Ref<Text> text;   ///< Across the middle; it begins blank.
};

/// About 26 units is a good height.
ProgressBar AddProgressBar(Entity& parent, std::string name, const Placement& placement, Tone tone = Tone::Green);

}  // namespace ui
