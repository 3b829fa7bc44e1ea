#pragma once

#include "core/prelude.h"

/// Sweeps a band of light over the picture beside it, every few seconds. It gives the picture the shine material.
class Shining : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  double width = 0.2;
  double shiningTime = 0.8;  ///< Of one sweep.

 private:
  Routine Sweep(std::shared_ptr<Material> material);
};
