#pragma once

#include <functional>
#include <limits>

#include "core/prelude.h"
#include "core/ui/ui_edge_snap_position.h"

class CollectParticles;

/// The gem balance on a popup, with the stream of gems that fills it.
class GemCounter : public Component {
 public:
  struct Gain {
    Vec2 source;  ///< The world point that the gems come from.
    double spawnRate = 20;
    int clinks = std::numeric_limits<int>::max();  ///< How often they are heard at most.
  };

  void ShowBalance();
  /// Streams gems in and counts up from what is shown to the balance, which the currency bar is told at once.
  void CountUp(const Gain& gain, Action<> counted = {});
  bool IsCounting() const { return count.IsActive(); }
  /// Comes down from beyond the top edge.
  Tween SlideIn(double seconds) const;

  void Awake() override;

  Ref<Text> gemCountText;
  Ref<CollectParticles> collectParticles;

 private:
  void ShowCount(int gems);
  Routine Clink(int times);

  Tween count;
  RoutineHandle clinking;
  UIEdgeSnapPosition edge;
  int shown = 0;
};
