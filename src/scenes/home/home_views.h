#pragma once

#include "core/prelude.h"

class CurrencyUIView;
class DesignItemEffectController;
class DialogueView;
class FlyingCoinsController;
class PointerDownTrigger;

namespace Decor {
class DirectUIView;
class EditRoomUIView;
class PostDecorCompleteEffect;
class RoomScrollPageView;
class SelectedItemInfoUIView;
class TutorialView;
class VariantSelectingUIView;
}  // namespace Decor

// The pieces of the home scene. The HUD's camera is fitted like the room's, so both share world positions.
namespace home {

// On the canvas

struct Hud {
  Decor::DirectUIView& view;
  CurrencyUIView& currencyBar;
};
Hud AddHud(Entity& canvas);
/// Adds the currency bar and the buttons of the offers and daily features to the HUD, and hands them to `view`,
/// which slides them in and out.
CurrencyUIView& AddHomeWidgets(Entity& hud, Decor::DirectUIView& view);
/// The place of a square button in the row along the bottom left corner, counted from the left.
Placement BottomRowSlot(int slot);
Decor::EditRoomUIView& AddEditMode(Entity& canvas);
Decor::RoomScrollPageView& AddRoomPage(Entity& canvas);
/// The catcher behind the price bubble and the variant picker.
PointerDownTrigger& AddExitPanel(Entity& canvas);
Decor::SelectedItemInfoUIView& AddPriceBubble(Entity& canvas);
Decor::VariantSelectingUIView& AddVariantPicker(Entity& canvas);
/// A copy of a picture of the currency bar that flies from there, trailing sparks of a colour.
FlyingCoinsController& AddFlyer(Entity& canvas, const char* name, Image& source, Color sparks);
DialogueView& AddDialogue(Entity& canvas);
Decor::TutorialView& AddTutorialOverlay(Entity& canvas);

// In the room, in world units

DesignItemEffectController& AddItemEffects(Entity& root);
/// Its finale is on the canvas.
Decor::PostDecorCompleteEffect& AddCelebration(Entity& root, Entity& canvas);
/// Adds the sparkles that are thrown from all over a part of an item.
ParticleSystem& AddItemSparkles(Entity& object);

}  // namespace home
