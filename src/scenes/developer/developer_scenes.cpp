/*
 * Builds four small test scenes from one table, together with the buttons that lead to them.
 * Registration gives the engine a builder for each row. When a scene loads, Build makes the shared
 * canvas, backdrop and popup frame, then lets the row's fill function put its test component and
 * controls into the frame. The same column of buttons is added to each of these scenes, so one can
 * go straight from one to the next, and Enter handles the tap.
 */
#include "scenes/developer/developer_scenes.h"

#include <array>

#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/tables/server_data_table.h"
#include "core/view_layers.h"
#include "decor/authoring/room_adjustments.h"
#include "decor/items/design_item_view.h"
#include "engine/scene/scenes.h"
#include "meta/developer/piggy_bank_test.h"
#include "play/developer/test_components.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

namespace {

using ui::Tone;

Text& AddLine(Entity& panel, const char* name, double y, const std::string& words = {}) {
  return ui::AddText(panel, name, words, ui::LabelStyle(24), {.at = {0, y}, .size = {480, 36}});
}

void AddAction(Entity& panel, const char* name, const char* label, double x, Action<> action) {
  ui::AddButton(panel, name, {.at = {x, -110}}, {.label = label}).button->onClick.Add(std::move(action));
}

void FillPiggyBank(Entity& panel) {
  auto& test = panel.Add<PiggyBankTest>();
  test.levelText = AddLine(panel, "level", 80);
  test.gemText = AddLine(panel, "gems", 30);
  test.timeText = AddLine(panel, "time", -20);
  AddAction(panel, "smash", "Smash", -110, {kNoOwner, PiggyBankTest::Smash});
  AddAction(panel, "reset", "Reset", 110, {kNoOwner, PiggyBankTest::ResetPiggyBank});
}

void FillWinPopup(Entity& panel) {
  panel.Add<TestingScene>();
  AddLine(panel, "hint", 0, "Press Space to open the win popup");
}

void FillLevelInput(Entity& panel) {
  auto& input = panel.Add<LevelInputField>();
  AddLine(panel, "hint", 80, fmt::format("A level from 1 to {} answers with a click", ServerDataTable::MAX_LEVEL));
  Image& box = ui::AddInset(panel, "number", {{0, 5}, {240, 56}});
  box.takesPointer = true;
  input.levelText =
      box.entity.Add<TextField>(ui::AddText(box.entity, "text", "", ui::LabelStyle(28), {.size = {220, 44}}));
  // `input` is itself a reference, so the lambda binds to the component and not to a local of this
  // function. The component is also passed as the action's owner.
  AddAction(panel, "load", "Load", 0, {input, [&input] { input.LoadLevel(); }});
}

/// Stands in for a room, so that the two adjustments can be watched without touching a real one.
void FillRoomAdjustments(Entity& panel) {
  Entity& room = panel.AddChild("room", {.at = {0, 30}});
  double x = -135;
  // The cards stand at x = -135, -45, 45 and 135, centred on the room. A step of 90 leaves 6
  // between cards 84 wide.
  for (const int cost : {200, 900, 2500, 4000}) {
    Entity& card = ui::AddCard(room, "item", {{x, 0}, {84, 110}}).entity;
    card.Add<Decor::DesignItemView>().primaryData->costToUnlock.value = cost;
    ui::AddIcon(card, "icon", "icons/coin", {0, 20}, 44);
    ui::AddText(card, "price", std::to_string(cost), ui::LabelStyle(22), {.at = {0, -24}, .size = {72, 30}});
    x += 90;
  }

  auto& reducer = room.Add<ReduceItemCost>();
  // The price texts hold copies of the costs made when the cards were built, so after the reducer
  // has run each is written again from the item's stored cost. The loop relies on every child of
  // the room being a card with a DesignItemView and a text.
  const auto reduce = [&reducer] {
    reducer.Execute();
    for (const Entity* card : reducer.entity.Children()) {
      const int cost = card->Get<Decor::DesignItemView>()->primaryData->costToUnlock.value;
      card->GetInChildren<Text>()->SetText(std::to_string(cost));
    }
  };
  AddAction(panel, "reduce", "Cap prices", -110, {reducer, reduce});

  auto& spreader = panel.Add<UtilityWindow>();
  spreader.item = room;
  AddAction(panel, "spread", "Spread", 110, {spreader, [&spreader] { spreader.Execute(); }});
}

struct DeveloperScene {
  const char* name;  ///< Of the scene, and of the button that leads to it.
  const char* title;
  void (*fill)(Entity& panel);
};

// The rows must outlive the builders and button callbacks, which keep references to them. The 4
// has to match the number of rows: a place without one would be zeroed, with null for its name and
// its fill function.
constexpr std::array<DeveloperScene, 4> kScenes{{
    {"PiggyBankTest", "Piggy bank", FillPiggyBank},
    {"TestingScene", "Win popup", FillWinPopup},
    {"LevelInputTest", "Level input", FillLevelInput},
    {"RoomAdjustments", "Room items", FillRoomAdjustments},
}};

void Build(Entity& root, const DeveloperScene& scene) {
  const Canvas& canvas = ui::AddCanvas(root, view_layer::kWorld);
  canvas.camera->clearColor = ui::kPlum;
  ui::AddBackdrop(canvas.entity, "backdrops/loading");
  const ui::PopupFrame frame =
      ui::AddPopupFrame(canvas.entity, {.title = scene.title, .size = {560, 360}, .tone = Tone::Purple});
  frame.close->onClick.Add(kNoOwner, [] { LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName); });
  scene.fill(frame.main);
  AddDeveloperSceneButtons(canvas.entity);
}

// A tap during a load is ignored. The current name is read before the load is asked for, so that
// it tells about the scene being left. An empty name is taken as the start screen, and only then
// is the game initialised here.
void Enter(const DeveloperScene& scene) {
  if (LoadSceneUtility::IsLoading()) return;
  const bool fromStartScreen = LoadSceneUtility::CurrentSceneName().empty();
  LoadSceneUtility::LoadScene(scene.name);
  if (fromStartScreen) GameHub::Instance().InitGame();
}

}  // namespace

void RegisterDeveloperScenes() {
  for (const DeveloperScene& scene : kScenes) {
    Scenes::Register(scene.name, [&scene](Entity& root) { Build(root, scene); });
  }
}

void AddDeveloperSceneButtons(Entity& screen) {
  // Measured down from the top left corner: the buttons lie at y = -100, -150, -200 and -250, with
  // 6 between them.
  double y = -100;
  for (const DeveloperScene& scene : kScenes) {
    const Placement placement{.at = {88, y}, .size = {150, 44}, .anchor = anchor::kTopLeft};
    ui::AddButton(screen, scene.name, placement, {.tone = Tone::Purple, .label = scene.title})
        .button->onClick.Add(kNoOwner, [&scene] { Enter(scene); });
    y -= 50;
  }
}
