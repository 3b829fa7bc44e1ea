#pragma once

// Everything that a screen or popup is laid out with. Lengths are canvas units, and y points up.
//
//   const ui::PopupFrame frame = ui::AddPopupFrame(root, {.title = ui::Localized("settings"), .size = {460, 340}});
//   ui::AddText(frame.main, "hint", ui::Localized("hint"), ui::BodyStyle(), {.at = {0, 40}, .size = {380, 90}});
//   popup.playButton = ui::AddButton(frame.main, "play", {.at = {0, -100}}, {.label = ui::Localized("play")}).button;

#include "scenes/ui/buttons.h"
#include "scenes/ui/characters.h"
#include "scenes/ui/frames.h"
#include "scenes/ui/indicators.h"
#include "scenes/ui/motion.h"
#include "scenes/ui/palette.h"
#include "scenes/ui/pictures.h"
#include "scenes/ui/texts.h"
