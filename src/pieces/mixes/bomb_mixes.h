#pragma once

#include "pieces/mixes/bomb_mix_effect.h"

/// Two area bombs: the 5 x 5 square. `BombBombMixCrush` shows for 2 s, and the cells go 0.5 s into it.
class SimpleSimpleMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 private:
  Routine MixEffect();
};

/// Two line bombs: the row and the column. `HVBombMixCrush` shows for 1.5 s; the first cells go 0.15 s into it, and
/// one more on each arm every 0.04 s. It is also the component of the template `CandyAfterMixEffectHVBomb`.
class HVBombMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 private:
  Routine MixEffect();
  Routine RemoveLine(Side first);
};

/// An area bomb and a line bomb: a band three cells wide. `HBombBombMixCrush` or `VBombBombMixCrush` shows for 1.6 s;
/// the band starts 0.3 s into it and grows by a cell each way every 0.05 s.
class BandMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

 protected:
  explicit BandMixEffect(bool horizontal) : horizontal(horizontal) {}

 private:
  Routine MixEffect();

  bool horizontal;
};

class SimpleHBombMixEffect : public BandMixEffect {
 public:
  SimpleHBombMixEffect() : BandMixEffect(true) {}
};

class SimpleVBombMixEffect : public BandMixEffect {
 public:
  SimpleVBombMixEffect() : BandMixEffect(false) {}
};
