#pragma once

#include "engine/scene/entity.h"

namespace engine {

/// While one is enabled, presses reach pointer targets only: whoever polls `Input` sees no press and no key.
/// It belongs on a screen that covers the whole game.
class InputShield : public Component {
 public:
  static bool IsUp() { return count > 0; }

  void OnEnable() override { ++count; }
  void OnDisable() override { --count; }

 private:
  static int& count;
};

}  // namespace engine
