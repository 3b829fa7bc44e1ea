#pragma once

#include <string_view>

#include "core/prelude.h"

/// Lets a clip's event switch the animator on the same object to another clip.
class ChipAnimationEvent : public Component {
 public:
  void PlayAnimation(std::string_view name);
};
