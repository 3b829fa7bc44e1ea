#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/prelude.h"

/// The level scene's templates that are not pooled: cells, walls, layers, obstacles. A copy belongs to its caller.
class ContentAssistant : public Component {
 public:
  static inline Ref<ContentAssistant> main;

  void Awake() override { main = this; }

  /// Throws for a name that is taken.
  void Add(std::string name, Template build);
  bool Has(std::string_view key) const { return content.contains(key); }

  /// A new copy at the top of the scene. Throws for an unknown name.
  Ref<Entity> GetItem(std::string_view key) const;
  Ref<Entity> GetItem(std::string_view key, Vec2 position, double rotation = 0) const;

  template <class T>
  Ref<T> GetItem(std::string_view key) const {
    return GetItem(key)->Get<T>();
  }
  template <class T>
  Ref<T> GetItem(std::string_view key, Vec2 position) const {
    return GetItem(key, position)->Get<T>();
  }

 private:
  std::map<std::string, Template, std::less<>> content;
};
