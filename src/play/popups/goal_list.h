#pragma once

#include "core/prelude.h"

/// The goals of `MapData::main` on a popup, as children of this object.
class GoalList : public Component {
 public:
  enum class Count { Needed, Remaining, Collected };

  void Fill(Count count);

  Template GoalSample;  ///< Builds an object with a `CollectBlockPlayView`.
};
