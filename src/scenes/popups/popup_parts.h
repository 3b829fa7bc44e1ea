#pragma once

#include "core/popup/popup_base.h"
#include "core/ui/countdown_label.h"
#include "scenes/ui/kit.h"

class CollectParticles;
class GemCounter;

// What the popups of the shops and the daily features are put together from.

/// The standard frame as the part of `popup` that scales in, with its close button bound.
ui::PopupFrame AddFrame(Popup::PopupBase& popup, const ui::PopupLook& look);

/// "buy", for money; its label takes the price.
ui::ButtonParts AddPriceButton(Entity& parent, const Placement& placement);
/// For gems; its price takes the cost.
ui::ButtonParts AddGemButton(Entity& parent, std::string name, const Placement& placement, int cost,
                             std::optional<ui::Words> label = {});
ui::ButtonParts AddAdButton(Entity& parent, std::string name, const Placement& placement, const ui::Words& label);

CountdownLabel& AddCountdown(Entity& parent, const Placement& placement,
                             CountdownLabel::Format format = CountdownLabel::Format::HourMinuteSecond);
/// A picture that floats in front of turning rays.
Image& AddShowpiece(Entity& parent, Sprite picture, Vec2 at, double size);
/// The frame around the chosen card.
Entity& AddSelection(Entity& card);

CollectParticles& AddStream(Entity& parent, Sprite particle, Entity* target = nullptr);
/// In the top left corner of a popup's root. Add it last, so that its gems fly in front.
GemCounter& AddGemCounter(Entity& root);

/// The middle of cell `index` in a centred grid of `count` cells that is filled row by row. Every row is centred.
Vec2 GridCell(std::size_t index, std::size_t count, std::size_t columns, Vec2 step);
