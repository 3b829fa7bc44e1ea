/*
 * Packs a room and its pictures into a zip file and turns such a file back into a template. `Pack`
 * collects the picture names in room.json and stores each picture's PNG and bounds beside it. The
 * constructor does the reverse: it registers the PNGs as loose pictures, puts their keys in place
 * of the names and builds the template from the changed JSON. The bundle and its template share
 * the list of copies made, which `DestroyObjects` empties. Failures travel as exceptions.
 */
#include "decor/authoring/room_bundle.h"

#include <zip.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "decor/rooms/room_loader.h"
#include "engine/app/files.h"
#include "engine/render/picture_index.h"

namespace Decor {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr const char* kRoomEntry = "room.json";
constexpr const char* kBoundsEntry = "pictures.json";
constexpr zip_uint64_t kLargestEntryBytes = 64U << 20U;
constexpr std::array<std::string_view, 5> kPictureFields{"circleSprite", "sprite", "default", "variants", "thumbnails"};

std::string PictureEntry(const std::string& name) { return PathWithin("pictures", name).string() + ".png"; }

/// Adds every place where a room.json names a picture.
void FindPictureNames(Json& json, std::vector<std::string*>& names, bool inPictureField = false) {
  auto* text = json.get_ptr<std::string*>();
  // The pointers lead into the JSON itself, so a caller can rename pictures through them, but must
  // not add or remove values while it holds them.
  if (inPictureField && text != nullptr && !text->empty()) names.push_back(text);
  if (!json.is_structured()) return;
  for (const auto& [key, value] : json.items()) {
    // The mark is handed down, so texts nested at any depth under "variants", for example, count
    // as picture names too.
    FindPictureNames(value, names, inPictureField || std::ranges::count(kPictureFields, key) > 0);
  }
}

std::string ReadWhole(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("there is no file " + file.string());
  return std::move(*bytes);
}

// The returned handle discards the archive when it goes, so changes reach the disk only through
// `zip_close`.
Archive Open(const fs::path& file, int flags) {
  int code = 0;
  Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

std::string ReadEntry(zip_t* archive, const std::string& name) {
  zip_stat_t stat;
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0) throw std::runtime_error("it holds no " + name);
  // The size comes from the archive, so it is checked before that much memory is reserved.
  if (stat.size > kLargestEntryBytes) throw std::runtime_error(name + " is too large");
  std::string bytes(stat.size, '\0');
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive, name.c_str(), 0), zip_fclose);
  if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::runtime_error("cannot read " + name);
  }
  return bytes;
}

void WriteArchive(const fs::path& file, const std::map<std::string, std::string>& entries) {
  Archive archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
  const auto failure = [&] {
    return std::runtime_error(fmt::format("{}: {}", file.string(), zip_strerror(archive.get())));
  };
  for (const auto& [name, bytes] : entries) {
    // With 0 as its last argument, libzip neither copies nor frees the bytes. `entries` must
    // therefore stay unchanged until `zip_close` has written them.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    if (source == nullptr || zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // The archive takes over the source only when adding succeeds; after a failure it is still
      // ours to free.
      zip_source_free(source);
      throw failure();
    }
  }
  // A failed close leaves the archive open, so the handle still owns it and discards it.
  if (zip_close(archive.get()) != 0) throw failure();
  std::ignore = archive.release();  // Closing has freed it.
}

Template ReadPackedRoom(zip_t* archive, const std::string& bundleName) {
  Json room = Json::parse(ReadEntry(archive, kRoomEntry));
  const Json bounds = Json::parse(ReadEntry(archive, kBoundsEntry));
  std::vector<std::string*> names;
  FindPictureNames(room, names);
  std::map<std::string, std::string> keys;
  for (std::string* name : names) {
    std::string& key = keys[*name];
    // An empty key means that the picture is new. A name used five times is read and registered
    // once, and all five places get the same key.
    if (key.empty()) {
      std::string png = ReadEntry(archive, PictureEntry(*name));
      const auto [left, bottom, right, top] = bounds.at(*name).get<std::array<double, 4>>();
      key =
          PictureIndex::AddLoose({.name = *name, .bounds = {{left, bottom}, {right, top}}, .loosePng = std::move(png)});
    }
    *name = key;
  }
  return ReadRoom(room, bundleName).RoomPrefab;
}

}  // namespace

fs::path PathWithin(const fs::path& folder, const std::string& name) {
  const fs::path relative(name);
  const auto isDots = [](const fs::path& step) { return step == ".." || step == "."; };
  // A name with a root would replace `folder` when joined, and a NUL would cut the path short in C
  // calls. Any dot step is refused, even in "a/../b", which would end up inside.
  if (name.empty() || name.find('\0') != std::string::npos || relative.has_root_path() ||
      std::any_of(relative.begin(), relative.end(), isDots)) {
    throw std::runtime_error(fmt::format("the name \"{}\" does not stay inside {}", name, folder.string()));
  }
  return folder / relative;
}

std::string PngOf(Sprite picture) {
  const PictureInfo& info = PictureIndex::Shipped()[picture.Index()];
  return info.loosePng ? *info.loosePng : ReadWhole(info.File(false));
}

Sprite LoosePicture(Sprite model, std::string png) {
  PictureInfo info = PictureIndex::Shipped()[model.Index()];
  info.loosePng = std::move(png);
  return PictureIndex::AddLoose(std::move(info));
}

void RoomBundle::Pack(const fs::path& roomFolder, const fs::path& file) {
  std::map<std::string, std::string> entries{{kRoomEntry, ReadWhole(roomFolder / kRoomEntry)}};
  Json room = Json::parse(entries[kRoomEntry]);
  std::vector<std::string*> names;
  FindPictureNames(room, names);
  Json bounds = Json::object();
  for (const std::string* name : names) {
    const std::string entry = PictureEntry(*name);
    // Tested before the `Sprite` is made, so that the error can name the missing picture.
    if (!Sprite::Exists(*name)) throw std::runtime_error("there is no picture " + *name);
    const Sprite picture(*name);
    const Rect box = picture.Bounds();
    bounds[*name] = {box.min.x, box.min.y, box.max.x, box.max.y};
    entries[entry] = PngOf(picture);
  }
  entries[kBoundsEntry] = bounds.dump(1);
  // A bare file name has no parent path; making it absolute first gives it one.
  fs::create_directories(fs::absolute(file).parent_path());
  WriteArchive(file, entries);
}

RoomBundle::RoomBundle(const fs::path& file) {
  const Archive archive = Open(file, ZIP_RDONLY);
  try {
    // Everything is read now, so the archive can close at the end of the constructor. The template
    // holds its own share of `copies` and can go on listing new copies after the bundle is gone.
    room = [build = ReadPackedRoom(archive.get(), file.filename()), made = copies](Entity& root) {
      made->emplace_back(root);
      build(root);
    };
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void RoomBundle::DestroyObjects() {
  // The list is emptied before anything is destroyed, so a second call finds nothing to do. Copies
  // that are already gone read as null.
  for (Entity* copy : std::exchange(*copies, {})) {
    if (copy != nullptr) copy->Destroy();
  }
}

}  // namespace Decor
