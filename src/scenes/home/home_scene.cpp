/*
 * Assembles the home scene: a camera for the room, a canvas with its own camera for the interface,
 * and one entity that carries the controllers. The director serves as the meeting point, since it
 * collects the views first and the controllers then take their references from it. So the HUD must
 * come before the directed views, and both before the controllers. The order of calls on the
 * canvas also sets what covers what.
 */
#include "scenes/home/home_scene.h"

#include "core/boot/game_hub.h"
#include "core/view_layers.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/design/design_controller.h"
#include "decor/design/flying_coins_controller.h"
#include "decor/design/selected_item_info_ui_view.h"
#include "decor/design/variant_element_ui_view.h"
#include "decor/design/variant_selecting_ui_view.h"
#include "decor/dialogue/dialogue_controller.h"
#include "decor/dialogue/dialogue_view.h"
#include "decor/game_decor_controller.h"
#include "decor/hud/direct_ui_view.h"
#include "decor/hud/edit_room_ui_view.h"
#include "decor/hud/game_ui_transition_director.h"
#include "decor/hud/room_scroll_page_view.h"
#include "decor/items/design_item_effect.h"
#include "decor/items/item_touch.h"
#include "decor/rooms/camera_setup.h"
#include "decor/rooms/room_data.h"
#include "decor/tutorial/head_start_tutorial.h"
#include "decor/tutorial/tutorial_controller.h"
#include "decor/tutorial/tutorial_view.h"
#include "meta/hud/currency_ui_view.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

using namespace Decor;

namespace {

/// Adds the views that the director shows and hides, from back to front.
void AddDirectedViews(Entity& canvas, GameUITransitionDirector& director) {
  director.editRoomView = home::AddEditMode(canvas);
  // Added between the edit mode and the bubble, so it covers the pins of the edit mode but lies
  // behind the bubble and the picker. Both of these share it.
  PointerDownTrigger& exitPanel = home::AddExitPanel(canvas);

  SelectedItemInfoUIView& bubble = home::AddPriceBubble(canvas);
  bubble.exitPanel = exitPanel;
  // Both flyers start from icons of the currency bar, so `directView` must already be set and its
  // icons filled in.
  bubble.flyingCoin = home::AddFlyer(canvas, "flying_coin", *director.directView->coinIcon, ui::kSunshine);
  bubble.flyingGem = home::AddFlyer(canvas, "flying_gem", *director.directView->gemIcon, Rgb(0xd98bff));
  director.selectedItemInfoView = bubble;

  director.variantSelectView = home::AddVariantPicker(canvas);
  director.variantSelectView->exitPanel = exitPanel;
  director.roomPageView = home::AddRoomPage(canvas);
}

// The views are read from the director at once, so AddDirectedViews must have run. The currency
// bar isn't among them, and the caller sets it afterwards.
DesignController& AddDesignController(Entity& object, const GameUITransitionDirector& views) {
  auto& design = object.Add<DesignController>();
  design.variantSelectView = views.variantSelectView;
  design.selectedItemInfoView = views.selectedItemInfoView;
  design.editRoomView = views.editRoomView;
  design.itemEffectHandler = home::AddItemEffects(object);
  return design;
}

// Takes its buttons from views that are already complete. The picker must have at least two slots,
// as `at(1)` throws otherwise.
TutorialController& AddTutorialController(Entity& object, const GameUITransitionDirector& views) {
  auto& tutorial = object.Add<TutorialController>();
  tutorial.selectItemInfo = views.selectedItemInfoView;
  // The first variant is on show already, so the tutorial has the player try the second.
  tutorial.variantButton = views.variantSelectView->elements.at(1)->button;
  tutorial.applyButton = views.variantSelectView->applyButton;
  tutorial.coinIconImage = views.directView->coinIcon;
  tutorial.playButton = views.directView->playButton->Get<Button>();
  tutorial.enterRoomPageButton = views.directView->roomViewButton->Get<Button>();
  tutorial.roomScrollPageView = views.roomPageView;
  return tutorial;
}

}  // namespace

void BuildHomeScene(Entity& root) {
  Camera& roomCamera = ui::AddCamera(root, view_layer::kWorld);
  roomCamera.clearColor = ui::kPlum;
  // The interface has a layer and a camera of its own, apart from the room's.
  const Canvas& hudCanvas = ui::AddCanvas(root.AddChild("interface"), view_layer::kHud);
  Entity& canvas = hudCanvas.entity;

  Entity& object = root.AddChild("GameDecorController");
  auto& director = object.Add<GameUITransitionDirector>();
  const home::Hud hud = home::AddHud(canvas);
  director.directView = hud.view;
  AddDirectedViews(canvas, director);

  auto& game = object.Add<GameDecorController>();
  game.uiTransitionDirector = director;
  // Read while the scene is being built, so the hub must already have its room table.
  game.randomUnlockDialogs = GameHub::Instance().roomDataTable->randomUnlockDialogs;
  game.cameraSetup = object.Add<CameraSetup>();
  // One setup gets both cameras, so that they are fitted alike. Pieces of the HUD that must meet
  // an item in the room depend on this.
  game.cameraSetup->cameras = {roomCamera, hudCanvas.camera};
  game.designController = AddDesignController(object, director);
  game.designController->currencyView = hud.currencyBar;
  // From here on the canvas gets the finale, then the dialogue, then the tutorial overlay, so the
  // tutorial lies in front of all the others.
  game.postDecorCompleteEffect = home::AddCelebration(root, canvas);
  game.dialogueController = object.Add<DialogueController>();
  game.dialogueController->view = home::AddDialogue(canvas);
  game.tutorialController = AddTutorialController(object, director);
  game.tutorialController->view = home::AddTutorialOverlay(canvas);
  object.Add<HeadStartTutorial>();

  // The dialogues, popups and celebrations are made of these. They load a few a frame while the room shows.
  for (const char* folder : {"characters/", "ui/", "home/"}) Sprite::PreloadAll(folder);
}
