#pragma once

#include <span>
#include <string_view>

#include "core/prelude.h"

enum class SpawnStringBlockType;
enum class SpawnStringEffectType;
enum class SpawnStringGamePlayingType;

/// Names the pooled template of each kind, and spawns it. Six kinds in a row from "...Red" go by colour id.
template <class KindType>
class SpawnTable {
 public:
  using Kind = KindType;
  struct Row {
    Kind kind;
    std::string_view name;
  };

  static std::span<const Row> Rows();
  /// The empty text for a kind without a row.
  static std::string_view Get(Kind kind);
  /// The kind `steps` places after `first`.
  static constexpr Kind Nth(Kind first, int steps) { return static_cast<Kind>(static_cast<int>(first) + steps); }

  /// The caller returns the object with `SpawnPool::Despawn`. None for a kind without a row, or without a pool.
  static Ref<Entity> Spawn(Kind kind);
  static Ref<Entity> Spawn(Kind kind, Vec2 position);
  /// Spawns at a world position, and returns the object to its pool after `seconds`.
  static Ref<Entity> Show(Kind kind, Vec2 position, double seconds);

  /// The same for one of the run that begins with `first`. None for an index outside it, as for no colour.
  static Ref<Entity> SpawnOfRun(Kind first, int index, int runLength = kColorRun);
  static Ref<Entity> ShowOfRun(Kind first, int colorId, Vec2 position, double seconds);

 private:
  static constexpr int kColorRun = 6;
};

template <>
std::span<const SpawnTable<SpawnStringBlockType>::Row> SpawnTable<SpawnStringBlockType>::Rows();
template <>
std::span<const SpawnTable<SpawnStringEffectType>::Row> SpawnTable<SpawnStringEffectType>::Rows();
template <>
std::span<const SpawnTable<SpawnStringGamePlayingType>::Row> SpawnTable<SpawnStringGamePlayingType>::Rows();
