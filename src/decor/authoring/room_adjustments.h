#pragma once

#include "core/prelude.h"

/// On a room: caps its items' prices between 300 and 1800, by their share of the highest. It never raises one, and
/// leaves alone a room in which nothing costs more than 1800.
class ReduceItemCost : public Component {
 public:
  void Execute() const;
};

/// Spreads out the children of `item`, from a layout made at 63% to full size.
class UtilityWindow : public Component {
 public:
  void Execute() const;

  Ref<Entity> item;
};
