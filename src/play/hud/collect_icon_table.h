#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

/// The picture of each goal, by the goal's code in the level table.
class CollectIconTable {
 public:
  /// An id is a goal code, or a code, "_" and a jewel skin's id. A repeated one is logged and keeps its first picture.
  void Add(std::string id, Sprite picture);
  /// The picture for the player's jewel skin if there is one, else the plain one, else none.
  Sprite GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> pictures;
};
