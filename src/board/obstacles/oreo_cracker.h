#pragma once

#include "pieces/chip.h"

/// A piece that no hit harms. It is collected as soon as it enters an exit cell.
class OreoCracker : public Chip {
 public:
  OreoCracker();
  void Update() override;

 private:
  Routine Collect();
};
