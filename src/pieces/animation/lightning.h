#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/draw/line_renderer.h"

/// A crackling bolt between two objects. It fades out when either is gone.
///
/// The registry's template "Lightning" has this, a `LineRenderer` and an `Animator` with the state
/// "LightningFadeOut". None of its states may loop.
class Lightning : public Component {
 public:
  static Ref<Lightning> CreateLightning(int bend, Entity* start, Entity* end, Color color);

  void Update() override;
  /// Fades the bolt out and destroys it.
  void Remove();

  int bend = 2;           ///< The number of kinks.
  double frequency = 20;  ///< New kinks a second.
  Color color;
  Ref<Entity> start;
  Ref<Entity> end;

 private:
  Routine FadeOut();

  std::vector<Vec2> bendPoint;
  Vec2 a;
  Vec2 b;
  double lastTime = -100;
  bool destroing = false;
};
