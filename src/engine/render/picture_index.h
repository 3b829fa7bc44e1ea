#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/platform/bitmap.h"

namespace engine {

/// What is known of a picture without loading it. Lengths are in game units.
struct PictureInfo {
  std::string name;
  Rect bounds;                          ///< Around the pivot.
  Vec2 borderMin;                       ///< A nine-slice's left and bottom margins.
  Vec2 borderMax;                       ///< Its right and top margins.
  std::optional<std::string> loosePng;  ///< The file's bytes, for a picture that is not shipped.

  bool HasBorder() const { return borderMin + borderMax != Vec2{}; }
  std::filesystem::path File(bool doubleDensity) const;
  /// Throws when the pixels cannot be read. A loose picture has only one density.
  Bitmap Load(bool doubleDensity) const;
};

/// The list of pictures that the asset build wrote.
class PictureIndex {
 public:
  /// Read at the first call; throws when the list is missing or malformed.
  static const PictureIndex& Shipped();
  /// Adds a picture for the life of the process, beside any other of its name. Returns the key that finds it.
  static std::string AddLoose(PictureInfo picture);

  /// -1 for an unknown name.
  int Find(std::string_view name) const;
  /// For -1, a nameless picture without a size.
  const PictureInfo& operator[](int index) const;
  std::size_t Count() const { return pictures.size(); }

 private:
  PictureIndex();
  static PictureIndex& Instance();

  std::deque<PictureInfo> pictures;  ///< Adding one moves no other.
  std::map<std::string, int, std::less<>> indices;
};

}  // namespace engine
