/*
 * Reads the room table and the rooms from JSON files. `LoadRoomTable` goes through "rooms.json",
 * which lists folders, and `LoadRoom` reads the "room.json" in each, where small readers turn each
 * value into its type. Keys fetched with `at` are required, and a missing key, a wrong type or an
 * unknown name throws. `ReadJsonFile` adds the path to the error on its way out.
 */
#include "decor/rooms/room_loader.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/files.h"

namespace Decor {
namespace {

using Json = nlohmann::json;

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

// Looks a string up in a short list of names, by exact spelling. An unknown one throws rather than
// falling back to a default, so a typing error in a room's file stops the load.
template <class T>
T Named(const Json& value, Names<T> names) {
  const auto name = value.get<std::string>();
  for (const auto& [known, member] : names) {
    if (known == name) return member;
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a known value", name));
}

template <class Read>
auto Each(const Json& list, Read read) {
  // The call inside `decltype` is never run; it only supplies the type that `read` returns.
  std::vector<decltype(read(list))> all;
  for (const Json& element : list) all.push_back(read(element));
  return all;
}

template <class Read>
auto ReadJsonFile(const std::filesystem::path& path, Read read) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("there is no such file");
    return read(Json::parse(*text));
  } catch (const std::exception& error) {
    // Reads can nest: an error in a room loaded for the table carries the path of "rooms.json"
    // first, then that of the room's own file, then the cause.
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
}

Sprite ReadSprite(const Json& name) { return name.get<std::string>(); }

Vec2 ReadPoint(const Json& pair) { return {pair.at(0).get<double>(), pair.at(1).get<double>()}; }

// The side is stored under the key "size". Only "expression" may be left out, and then the default
// of `Dialogue` applies.
Dialogue ReadLine(const Json& line) {
  using enum DialogueSide;
  return {line.at("content"), Named<DialogueSide>(line.at("size"), {{"Left", Left}, {"Right", Right}}),
          line.value("expression", Dialogue().expression)};
}

Currency ReadCost(const Json& cost) {
  using enum CurrencyType;
  const Names<CurrencyType> types{{"None", None}, {"Coin", Coin}, {"Gem", Gem}, {"Star", Star}, {"Ads", Ads}};
  return {Named(cost.at("type"), types), cost.at("value")};
}

DesignItemEffectType ReadEffect(const Json& name) {
  using enum DesignItemEffectType;
  return Named<DesignItemEffectType>(name, {{"HorizontalBlendWithParticle", HorizontalBlendWithParticle},
                                            {"BounceScaleWithParticle", BounceScaleWithParticle},
                                            {"OnlyParticle", OnlyParticle}});
}

RoomLayout::Part ReadPart(const Json& part) {
  return {part.at("order"), ReadSprite(part.at("default")), Each(part.at("variants"), ReadSprite)};
}

RoomLayout::Item ReadItem(const Json& json) {
  RoomLayout::Item item{
      .data = {.id = json.at("id"),
               .displayName = json.at("displayName"),
               .costToUnlock = ReadCost(json.at("costToUnlock")),
               .variantCosts = Each(json.at("variantCosts"), ReadCost)},
      .previousId = json.at("previousId"),
      .unlockDependencies = json.at("unlockDependencies"),
      .effectType = ReadEffect(json.at("effectType")),
      .icon = ReadPoint(json.at("icon")),
      .parts = Each(json.at("parts"), ReadPart),
      .thumbnails = Each(json.at("thumbnails"), ReadSprite),
      .dialogues = Each(json.at("dialogues"), ReadLine),
  };
  // The variant count below is taken from the first part, so an item needs at least one.
  if (item.parts.empty()) throw std::runtime_error(fmt::format("the item {} has no parts", item.data.id));
  // This is the same rule as in `DesignItemView::GetVariantCount`: the first part decides, and
  // other parts should list as many variants.
  item.data.variantCount = static_cast<int>(item.parts.front().variants.size());
  return item;
}

RoomLayout ReadLayout(const Json& room) {
  const auto readLayer = [](const Json& layer) {
    return RoomLayout::Layer{ReadSprite(layer.at("sprite")), layer.at("order")};
  };
  RoomLayout layout{Each(room.at("background"), readLayer), Each(room.at("items"), ReadItem), std::nullopt};
  // Without this key `fitScreen` stays empty and `Build` adds no `RoomFitScreen`.
  if (const auto fit = room.find("fitScreen"); fit != room.end()) {
    // The values fill `CameraFit` by position, so the maximum comes first, as in the struct.
    layout.fitScreen = {fit->at("maxCameraOrthoSize"), fit->at("minCameraOrthoSize")};
  }
  return layout;
}

RoomDataTable ReadShippedTable() {
  return ReadJsonFile(RoomsFolder() / "rooms.json", [](const Json& json) {
    RoomDataTable table;
    table.data =
        Each(json.at("rooms"), [](const Json& name) { return LoadRoom(RoomsFolder() / name.get<std::string>()); });
    table.randomUnlockDialogs.data = Each(json.at("randomUnlockDialogs"), ReadLine);
    // Rooms arrive with id 0, so numbering has to wait until the list is complete. The first
    // folder named in "rooms.json" becomes room 1.
    table.UpdateRoomDataIds();
    return table;
  });
}

}  // namespace

std::filesystem::path RoomsFolder() { return Resources::Folder() / "rooms"; }

std::shared_ptr<RoomDataTable> LoadRoomTable() {
  // Read once for a process that starts the game many times.
  static const RoomDataTable shipped = ReadShippedTable();
  // Each caller gets a copy, so changes to its rooms do not reach the shipped table or other
  // callers. If the first read throws, the static stays unset and the next call reads again.
  return std::make_shared<RoomDataTable>(shipped);
}

// Reads just the objects of a room, so the file needs no name, description or dialogues for this
// call.
RoomLayout LoadRoomLayout(const std::filesystem::path& folder) {
  return ReadJsonFile(folder / "room.json", ReadLayout);
}

RoomData ReadRoom(const Json& room, const std::string& assetBundleName) {
  // The layout is shared with the `RoomPrefab` lambda, which may run long after the JSON is gone.
  // Copies of the `RoomData` share the same layout, which is const because several builds read it.
  const auto layout = std::make_shared<const RoomLayout>(ReadLayout(room));
  return RoomData{
      .assetBundleName = assetBundleName,
      .name = room.at("name"),
      .maxItemCount = static_cast<int>(layout->items.size()),
      .circleSprite = ReadSprite(room.at("circleSprite")),
      .description = room.at("description"),
      .startDialogs = Each(room.at("startDialogs"), ReadLine),
      .completeDialogs = Each(room.at("completeDialogs"), ReadLine),
      .RoomPrefab = [layout](Entity& root) { layout->Build(root); },
  };
}

RoomData LoadRoom(const std::filesystem::path& folder) {
  // The folder's own name becomes `assetBundleName`. Capturing by reference is enough, as the
  // lambda runs before `ReadJsonFile` returns.
  return ReadJsonFile(folder / "room.json", [&](const Json& room) { return ReadRoom(room, folder.filename()); });
}

}  // namespace Decor
