#pragma once

#include <vector>

#include "playtest/shots/album.h"

/// A group of pictures. Each file in this folder defines its groups as constants of this type, which enlists them.
struct ShotGroup {
  ShotGroup(const char* name, void (*shoot)(Album&)) : name(name), shoot(shoot) { All().push_back(this); }

  static std::vector<const ShotGroup*>& All() {
    static std::vector<const ShotGroup*> groups;
    return groups;
  }

  std::string_view name;
  void (*shoot)(Album&);
};
