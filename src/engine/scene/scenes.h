#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/entity.h"

namespace engine {

/// The scenes by name, and the one that is running.
class Scenes {
 public:
  /// `build` adds the scene's top objects as children of the entity it is given.
  static void Register(std::string name, Template build);
  static bool Exists(const std::string& name);

  /// At the end of this frame, destroys every object that is not kept across scenes and builds the named scene.
  /// Throws for a name that is not registered.
  static void Load(const std::string& name);
  static bool IsLoading();
  static const std::string& ActiveName();

  /// The two nameless entities that hold the kept objects and the scene's own.
  static std::array<Entity*, 2> Roots();

  /// The first `T` on an active object, or nothing. It walks the whole tree, so it is not for every frame.
  template <class T>
  static Ref<T> Find() {
    for (const Entity* root : Roots()) {
      if (const Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return {};
  }

  template <class T>
  static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Entity* root : Roots()) {
      for (const Ref<T>& found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
  }
};

}  // namespace engine
