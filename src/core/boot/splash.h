#pragma once

#include "core/prelude.h"

/// Lands its object on the screen from far in front of it, fading in. It takes no taps until it has landed.
class ZoomAppear : public Component {
 public:
  void Awake() override;
  void Start() override;

  double delay;

 protected:
  ZoomAppear(double delay, double zoomSeconds, double fadeSeconds)
      : delay(delay), zoomSeconds(zoomSeconds), fadeSeconds(fadeSeconds) {}

 private:
  double zoomSeconds;
  double fadeSeconds;
  Ref<CanvasGroup> group;
};

class LogoAppear : public ZoomAppear {
 public:
  LogoAppear() : ZoomAppear(0.5, 1, 1) {}
};

class PlayButtonApear : public ZoomAppear {
 public:
  PlayButtonApear() : ZoomAppear(1.5, 0.8, 0.4) {}
};

/// Slides a character in along its parent's x axis.
class GirlAppear : public Component {
 public:
  void Awake() override { entity.SetLocalPosition({initialPositionX, entity.LocalPosition().y}); }
  void Start() override { tween::LocalMoveX(entity, targetPositionX, duration).SetDelay(delay); }

  double initialPositionX = -1500;
  double targetPositionX = -631;
  double duration = 1;
  double delay = 1.5;
};

/// The same from further out, for the second character.
class GirlFadeOut : public GirlAppear {
 public:
  GirlFadeOut() {
    initialPositionX = -1705;
    targetPositionX = -605;
  }
};
