/*
 * Turns the plain description of a room into live objects. `Build` adds the background, then one
 * object per item with its parts, buy icon and touch handling, and finally links the items that
 * wait for each other. The object names made here are what `DesignItemView` later searches for, so
 * the two must agree.
 */
#include "decor/rooms/room_layout.h"

#include "decor/items/design_item_view.h"
#include "decor/items/item_touch.h"
#include "decor/rooms/room_data.h"
#include "engine/draw/sprite_renderer.h"

namespace Decor {
namespace {

constexpr double kIconScale = 0.1;
constexpr Vec2 kPinTip{0, -40};  // From the middle of the pin's disc.

// The offset is the centre of the picture measured from its pivot, so that effects scale the part
// about its middle.
DesignItemView::Variant VariantOf(Sprite sprite) { return {sprite, sprite.Bounds().Centre()}; }

void AddPart(DesignItemView& view, const RoomLayout::Part& part) {
  // The number is the count of parts so far, so the name must be made before `emplace_back` below.
  // The first part becomes "sub0", matching its index in `subVisuals`.
  Entity& sub = view.entity.AddChild(fmt::format("sub{}", view.subVisuals.size()));
  // The renderer starts without a picture; `SetVariant` gives it one.
  sub.AddChild("picture").Add<SpriteRenderer>(Sprite(), Sorting{SortingLayer::Default, part.order}).takesPointer = true;

  DesignItemView::SubVisual& visual = view.subVisuals.emplace_back();
  visual.defaultVariant = VariantOf(part.defaultSprite);
  for (const Sprite sprite : part.variants) visual.collectionOfVariant.push_back(VariantOf(sprite));
}

void AddIcon(Entity& item, Vec2 position) {
  Entity& icon = item.AddChild("icon").SetLocalPosition(position).SetLocalScale(kIconScale);
  icon.Add<SortingGroup>(Sorting{SortingLayer::UI});
  icon.Add<CanvasGroup>();
  auto& glow = icon.AddChild("glow").Add<SpriteRenderer>("ui/glow");
  glow.color = Rgb(0xfff0b0, 0.9);
  // The pin inherits the icon's scale, so -40 here puts it 4 units below the icon's position.
  auto& pin = icon.AddChild("pin").SetLocalPosition(kPinTip).Add<SpriteRenderer>("icons/pin");
  pin.takesPointer = true;
  auto& touch = icon.Add<IconTouchHandler>();
  touch.picture = pin;
  touch.forSaleSprite = pin.sprite;
  touch.paidSprite = "icons/pin_edit";
}

DesignItemView& AddItem(Entity& container, const RoomLayout::Item& item) {
  Entity& object = container.AddChild(item.data.id);
  auto& view = object.Add<DesignItemView>();
  // The view gets its own copy of the data, so purchases made in one built room do not change the
  // layout or another build of it.
  view.primaryData = std::make_shared<DesignItemData>(item.data);
  view.previousId = item.previousId;
  view.effectType = item.effectType;
  view.thumbnails = item.thumbnails;
  for (const RoomLayout::Part& part : item.parts) AddPart(view, part);
  AddIcon(object, item.icon);
  object.Add<DesignItemTouchTrigger>();
  if (!item.dialogues.empty()) object.Add<DesignItemDialogue>().dialogues = item.dialogues;
  return view;
}

}  // namespace

void RoomLayout::Build(Entity& root) const {
  if (fitScreen) root.Add<RoomFitScreen>().fit = *fitScreen;
  for (const Layer& layer : background) {
    root.AddChild("BG").Add<SpriteRenderer>(layer.sprite, Sorting{SortingLayer::Default, layer.order});
  }

  Entity& container = root.AddChild(RoomData::ItemsOfRoomName);
  std::vector<Ref<DesignItemView>> views;
  for (const Item& item : items) views.emplace_back(AddItem(container, item));
  // Linking waits until all views exist, because an item may depend on one that comes later in the
  // list. `views` has the order of `items`, so one index serves both.
  for (std::size_t index = 0; index < items.size(); ++index) {
    for (const std::string& id : items[index].unlockDependencies) {
      const auto needed = std::ranges::find(views, id, [](DesignItemView* view) { return view->GetId(); });
      // An id that matches no item in this room is dropped, and the item does not wait for it.
      if (needed != views.end()) views[index]->unlockDependencies.push_back(*needed);
    }
  }
}

}  // namespace Decor
