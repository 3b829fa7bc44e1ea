#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// What is known of a shipped picture without loading it. Lengths are in game units.
struct PictureInfo {
  std::string name;
  Rect bounds;     ///< Around the pivot.
  Vec2 borderMin;  ///< A nine-slice's left and bottom margins.
  Vec2 borderMax;  ///< Its right and top margins.

  bool HasBorder() const { return borderMin + borderMax != Vec2{}; }
  std::filesystem::path File(bool doubleDensity) const;
};

/// The list of pictures that the asset build wrote.
class PictureIndex {
 public:
  /// Read at the first call; throws when the list is missing or malformed.
  static const PictureIndex& Shipped();

  /// -1 for an unknown name.
  int Find(std::string_view name) const;
  /// For -1, a nameless picture without a size.
  const PictureInfo& operator[](int index) const;
  std::size_t Count() const { return pictures.size(); }

 private:
  PictureIndex();

  std::vector<PictureInfo> pictures;
  std::map<std::string, int, std::less<>> indices;
};

}  // namespace engine
