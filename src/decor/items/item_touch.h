#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/pointer.h"

/// On an item: reports a press on any of its parts.
class DesignItemTouchTrigger : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override { touchAction(); }

  Action<> touchAction;
};

/// On an item's buy icon: makes it bob, and reports a click.
class IconTouchHandler : public PointerTarget {
 public:
  void Start() override { idlePositionY = entity.LocalPosition().y; }
  void Update() override {
    const double x = entity.LocalPosition().x;
    entity.SetLocalPosition({x, idlePositionY + (0.06 * std::sin(x + (2 * Time::Now())))});
  }
  void OnPointerClick(const PointerEvent&) override { OnPointerClickAction(); }

  /// A paid item waiting for its look shows another pin than one still for sale, so that the coins are not
  /// thought lost.
  void ShowPaid(bool paid) { picture->sprite = paid ? paidSprite : forSaleSprite; }

  Action<> OnPointerClickAction;
  Ref<SpriteRenderer> picture;
  Sprite forSaleSprite;
  Sprite paidSprite;

 private:
  double idlePositionY = 0;
};

/// Reports a press, as on a full-screen catcher behind a view.
class PointerDownTrigger : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override { OnPointerDownAction(); }

  Action<> OnPointerDownAction;
};
