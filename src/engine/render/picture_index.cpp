/*
 * Keeps the known pictures in one list and finds them by name through a map of positions. The
 * first use reads `pictures.json`; loose pictures are later appended to the same list. Nothing is
 * removed, so a position stays valid once given out.
 */
#include "engine/render/picture_index.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/files.h"

namespace engine {

std::filesystem::path PictureInfo::File(bool doubleDensity) const {
  return Resources::Folder() / "pictures" / (doubleDensity ? "2x" : "1x") / (name + ".png");
}

Bitmap PictureInfo::Load(bool doubleDensity) const {
  return loosePng ? Bitmap::DecodePng(*loosePng, name) : Bitmap::LoadPng(File(doubleDensity));
}

PictureIndex::PictureIndex() {
  // With exceptions off, text that does not parse gives a value that is no object and meets the
  // error below.
  const auto list = nlohmann::json::parse(Resources::Text("pictures.json").value_or(""), nullptr, false);
  if (!list.is_object()) throw std::runtime_error("cannot read pictures.json in " + Resources::Folder().string());
  for (const auto& [name, entry] : list.items()) {
    const auto pair = [](const nlohmann::json& numbers, int x, int y) {
      return Vec2{numbers.at(x).get<double>(), numbers.at(y).get<double>()};
    };
    const Vec2 size = pair(entry.at("size"), 0, 1);
    const Vec2 pivot = pair(entry.at("pivot"), 0, 1);
    const nlohmann::json& border = entry.at("border");
    indices.emplace(name, static_cast<int>(pictures.size()));
    // A size of (4, 2) with its pivot at (0.5, 0) gives bounds from (-2, 0) to (2, 2). The border
    // is listed as left, top, right, bottom.
    pictures.push_back({name, {-size * pivot, size * (1.0 - pivot)}, pair(border, 0, 3), pair(border, 2, 1)});
  }
}

PictureIndex& PictureIndex::Instance() {
  static PictureIndex index;
  return index;
}

const PictureIndex& PictureIndex::Shipped() { return Instance(); }

std::string PictureIndex::AddLoose(PictureInfo picture) {
  PictureIndex& index = Instance();
  // The count before adding is the new picture's position and makes the key unique: "hat" at 120
  // becomes "hat#120".
  std::string key = picture.name + "#" + std::to_string(index.Count());
  index.indices.emplace(key, static_cast<int>(index.Count()));
  index.pictures.push_back(std::move(picture));
  return key;
}

int PictureIndex::Find(std::string_view name) const {
  const auto found = indices.find(name);
  return found == indices.end() ? -1 : found->second;
}

const PictureInfo& PictureIndex::operator[](int index) const {
  static const PictureInfo none;
  return index < 0 ? none : pictures[index];
}

}  // namespace engine
