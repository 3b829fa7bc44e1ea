#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class MeshRenderer;
}

/// Brings in words whose letters are objects of their own, each with a renderer in its tree.
/// The space bar plays it, for trying it out.
class LetterEffect : public Component {
 public:
  virtual void Play() = 0;
  void Update() override;

  Curve scaleUpCurve = Curve::Between(0, 1, Ease::OutBack);
  Curve dropCurve = Curve::Between(0, 1, Ease::OutElastic);
  Curve birghtCurve = Curve::Between(0, 1);

 protected:
  struct Entrance {
    double delay = 0;
    double depth = 0;  ///< How far below its place the letter starts.
    double riseSeconds = 0;
    double brightDelay = 0;
  };

  void BringIn(Entity& letter, const Entrance& entrance);

 private:
  /// Remembered, because a letter may still be on its way when the effect is played again.
  Vec2 PlaceOf(Entity& letter);

  std::vector<std::pair<Ref<Entity>, Vec2>> places;
};

/// Two rows that pop in from left to right.
class LevelCompleteEffectController : public LetterEffect {
 public:
  void Play() override;

  std::vector<Ref<Entity>> levelCharacters;
  std::vector<Ref<Entity>> completeCharacters;
};

/// One row that springs up from the middle outward.
class WellDoneEffectController : public LetterEffect {
 public:
  void Play() override;

  std::vector<Ref<Entity>> characters;
};

/// Sends a wave through the picture of the `MeshRenderer` beside it, from left to right as `t` goes from 0 to 1.
class TextMeshAnimationController : public Component {
 public:
  void Start() override;
  void Update() override;

  int width = 30;  ///< In cells of one unit.
  int height = 10;
  Curve translateCurve = {{0, 0}, {0.5, 2}, {1, 0}};
  Curve scaleCurve = Curve::Between(0, 1, Ease::OutBack);
  double leftScale = 1;
  double rightScale = 1;
  double delay = 0.5;  ///< How far the last column lags behind the first, as a share of the whole wave.
  double t = 0;

 private:
  Ref<MeshRenderer> mesh;
};
