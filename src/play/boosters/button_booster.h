#pragma once

#include "core/player/booster_types.h"
#include "core/prelude.h"

class Booster;

/// Makes the `Button` beside it that of one booster.
class ButtonBooster : public Component {
 public:
  void ForceStart(Match3::BoosterType type);
  void UseBoosterInterface();

  Ref<Booster> booster;

 private:
  Booster& AddBoosterComponent(Match3::BoosterType type);
};
