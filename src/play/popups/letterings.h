#pragma once

#include <vector>

#include "core/prelude.h"

// Words whose letters move one by one. A letter is an object with a renderer on its first child, and distances are in
// the space of the letters' parent.

/// Two words that drop in, swell and lift away.
class TextEffectLevelComplete : public Component {
 public:
  void Play();
  /// From `Play` until the first letter starts to lift away, until the last one starts to, and until it has gone.
  static double LiftStart();
  double LastLiftStart() const;
  double LiftEnd() const;

  std::vector<Ref<Entity>> levelCharacters;
  std::vector<Ref<Entity>> completeCharacters;
  double dropHeight = 90;

 private:
  void PlayWord(const std::vector<Ref<Entity>>& word, double delay, double swell) const;
};

/// A word that grows and fans out. The space bar plays it again.
class TextEffectVictory : public Component {
 public:
  void Awake() override;
  void Update() override;
  void Play();

  std::vector<Ref<Entity>> characters;
  double liftMagnitude = 40;

 private:
  std::vector<Vec2> startPositions;
};
