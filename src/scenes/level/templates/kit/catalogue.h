#pragma once

#include <functional>

#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "pieces/spawn/spawn_string_game_playing.h"
#include "scenes/level/templates/kit/style.h"

namespace looks {

using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;
using Prop = SpawnStringGamePlayingType;

/// The template that calls `build` with the fresh entity and these arguments.
template <class Build, class... Args>
Template With(Build build, Args... args) {
  return [=](Entity& root) { build(root, args...); };
}

/// The level's templates, each filed where the game will ask for it: in the pool of its kind, or among the unpooled.
struct Catalogue {
  struct Entry {
    std::string name;
    Template build;
  };
  using HuedTemplate = std::function<void(Entity&, const Hue&)>;

  void Add(Block kind, Template build) { blocks.push_back({NameOf(kind), std::move(build)}); }
  void Add(Effect kind, Template build) { effects.push_back({NameOf(kind), std::move(build)}); }
  void Add(Prop kind, Template build) { props.push_back({NameOf(kind), std::move(build)}); }
  void Add(std::string name, Template build) { unpooled.push_back({std::move(name), std::move(build)}); }

  /// The six kinds from `red` on.
  template <class Kind>
    requires std::is_enum_v<Kind>
  void AddHues(Kind red, const HuedTemplate& build) {
    for (const Hue& hue : kHues) Add(SpawnTable<Kind>::Nth(red, hue.id), With(build, hue));
  }
  /// The six names that end in a colour's letter.
  void AddHues(const std::string& prefix, const HuedTemplate& build) {
    for (const Hue& hue : kHues) Add(prefix + std::string(hue.letter), With(build, hue));
  }

  template <class Kind>
  static std::string NameOf(Kind kind) {
    return std::string(SpawnTable<Kind>::Get(kind));
  }

  std::vector<Entry> blocks;
  std::vector<Entry> effects;
  std::vector<Entry> props;
  std::vector<Entry> unpooled;
};

}  // namespace looks
