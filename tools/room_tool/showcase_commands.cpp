/*
 * Draws contact sheets: all rooms in one picture, and the board's blocks and effects in two. In
 * both commands a showcase controller makes the copies, which are then moved from its layout into
 * lines. The area they cover is measured along the way, and the camera is fitted to it before the
 * picture is saved.
 */
#include "core/util/game_pools.h"
#include "core/view_layers.h"
#include "decor/authoring/match_items_showcase_controller.h"
#include "decor/authoring/rooms_showcase_controller.h"
#include "decor/rooms/room_loader.h"
#include "playtest/driver/level_driver.h"
#include "room_tool/commands.h"
#include "scenes/ui/layers.h"
#include "scenes/ui/texts.h"

using namespace Decor;

namespace room_tool {
namespace {

constexpr Vec2 kRoomsScreen{2880, 1440};
constexpr int kRoomsOnALine = 6;
constexpr Rect kRoomExtent{{-65, -55}, {65, 140}};  // Of both copies and the label, around a room's place.

constexpr Vec2 kItemsScreen{2400, 1280};
constexpr int kItemsLayer = 20;  // In front of all of the game's.
constexpr Vec2 kItemCell{200, 160};
constexpr int kItemsOnALine = 16;
constexpr double kEffectSeconds = 0.2;

Vec2 PlaceInLines(int index, int onALine, Vec2 cell) {
  const int line = index / onALine;
  return cell * Vec2(index % onALine, -line);
}

void Frame(Camera& camera, const Rect& area) {
  const Vec2 pixels = camera.PixelSize();
  camera.entity.SetPosition(area.Centre());
  // The orthographic size is half the visible height, so the area's width is first turned into the
  // height it would need. On 2880 by 1440, an area of 780 by 195 needs 390 for its width, and the
  // size becomes 195.
  camera.orthographicSize = std::max(area.Size().y, area.Size().x * pixels.y / pixels.x) / 2;
  camera.clearColor = ui::kPlum;
}

void BuildRoomLabel(Entity& label) {
  auto& text = label.AddChild("text").SetLocalPosition({0, -4}).SetLocalScale(0.2).Add<Text>("", ui::OutlinedStyle());
  text.sorting = {SortingLayer::Overlay};
}

/// Breaks a row of copies into captioned lines, and returns where they lie.
Rect FoldRow(Entity& row) {
  // The children are copied into a list of their own, because the loop adds cells to the same row
  // and moves the copies out of it.
  const std::vector<Entity*> copies = row.Children();
  for (int index = 0; Entity * copy : copies) {
    const Vec2 place = PlaceInLines(index++, kItemsOnALine, kItemCell);
    Entity& cell = row.AddChild("cell", {.at = place, .size = kItemCell});
    // The mask cuts off whatever reaches beyond the cell, so large effects don't cover their
    // neighbours.
    cell.Add<RectMask>();
    copy->SetLocalPosition({}).SetParent(&cell, false);
    ui::AddText(cell, "caption", copy->name, ui::OutlinedStyle(16), {.at = {0, -66}, .size = {kItemCell.x - 8, 24}})
        .sorting = {SortingLayer::Overlay};
  }
  // Subtracting one keeps a full line from counting as two: 16 copies give 15 / 16 = 0, and 40
  // give 2. An empty row also gives 0.
  const int lastLine = (static_cast<int>(copies.size()) - 1) / kItemsOnALine;
  // Places are cell centres, so half a cell is added on each side. For 40 copies this is (-100,
  // -400) to (3100, 80), and the width stays that of a full line even for fewer copies.
  return {kItemCell * Vec2(-0.5, -lastLine - 0.5), kItemCell * Vec2(kItemsOnALine - 0.5, 0.5)};
}

}  // namespace

void ShowRooms(const Arguments& arguments) {
  Driver driver({.screenSize = kRoomsScreen, .draw = true});
  auto& showcase = Entity::Create("RoomsShowcase").Add<RoomsShowcaseController>();
  showcase.streamingAssetsPath = arguments.dataFolder;
  showcase._roomsTable = LoadRoomTable();
  showcase._spawnBundles = arguments.bundles;
  showcase._roomsCount = arguments.bundleCount;
  showcase._disableIcons = arguments.hideIcons;
  showcase.infoLabel = BuildRoomLabel;
  // The settings above must be in place before this call, which makes the rooms that the loop
  // below rearranges.
  showcase.SpawnRooms();

  // One long row would not fit a picture.
  Rect area = kRoomExtent;
  for (int index = 0; Entity * room : showcase.entity.Children()) {
    const Vec2 place = PlaceInLines(index++, kRoomsOnALine, kRoomExtent.Size());
    room->SetPosition(place);
    // The area grows to take in each room's extent; with no rooms it stays that of a single one.
    area = {glm::min(area.min, place + kRoomExtent.min), glm::max(area.max, place + kRoomExtent.max)};
  }
  Frame(ui::AddCamera(Entity::Create("view"), view_layer::kWorld), area);
  driver.Step();
  driver.Screenshot(arguments.output);
}

void ShowMatchItems(const Arguments& arguments) {
  // The templates' components expect a level around them.
  LevelDriver level({.board = "r g"}, {.screenSize = kItemsScreen, .draw = true});
  Entity& stage = Entity::Create("MatchItemsShowcase");
  stage.viewLayer = kItemsLayer;
  Camera& camera = ui::AddCamera(stage, kItemsLayer);
  auto& showcase = stage.Add<MatchItemsShowcaseController>();
  showcase._blocksPool = GamePools::PoolGameBlocks();
  showcase._effectsPool = GamePools::PoolGameEffect();
  showcase._blocksParent = stage.AddChild("blocks");
  showcase._effectsParent = stage.AddChild("effects");
  showcase._step = {kItemCell.x, 0};
  // The controller is given no call to make its copies; this step lets it do so, and FoldRow must
  // come after it to find them.
  level.Step();

  const std::array<Entity*, 2> rows{showcase._blocksParent, showcase._effectsParent};
  const std::array areas{FoldRow(*rows[0]), FoldRow(*rows[1])};
  // Effects need a moment to play before there is anything of them to see.
  level.Run(kEffectSeconds);
  std::filesystem::create_directories(arguments.output);
  for (std::size_t shown = 0; shown < rows.size(); ++shown) {
    // Both rows are folded from the same starting point and would overlap, so the one not being
    // shown is moved to a layer that this camera doesn't draw.
    for (Entity* row : rows) row->viewLayer = row == rows[shown] ? kItemsLayer : kItemsLayer + 1;
    Frame(camera, areas[shown]);
    // The file takes the row's entity name, giving blocks.png and effects.png; renaming those
    // entities renames the files.
    level.Screenshot(arguments.output / (rows[shown]->name + ".png"));
  }
}

}  // namespace room_tool
