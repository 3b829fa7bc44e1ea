#pragma once

#include "pieces/mixes/bomb_mix_effect.h"

/// What the two mixes that seek out a colour share. The block `RainbowBombUse` stands in the cell, looping, while
/// they run.
class RainbowSeekEffect : public BombMixEffect {
 protected:
  void ShowRainbow();
  void StartHum();
  /// The cells of the pieces of `targetId`, or of the commonest colour, in random order.
  std::vector<Ref<Slot>> FindTargets(bool simpleOnly) const;
  void End();
};

/// A rainbow bomb and a plain piece, or a rainbow bomb that was hit: a spark (`RainbowThrow`, which the effect moves
/// and scales) flies to every piece of the colour.
class RainbowChipMixEffect : public RainbowSeekEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect(true)); }
  void StartMixEffectWithoutRainbowEffect() { StartRoutine(MixEffect(false)); }

 private:
  Routine MixEffect(bool showRainbow);
  void ThrowSpark(Slot& target);
};

/// A rainbow bomb and an area or line bomb: the plain pieces of the bomb's colour become such bombs, and all go off.
class RainbowBombMixEffect : public RainbowSeekEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }

  Powerup targetBomb = Powerup::SimpleBomb;  ///< Set by the template: `SimpleBomb`, `ColorHBomb` or `ColorVBomb`.

 private:
  Routine MixEffect();
  std::vector<Ref<Slot>> FindBombs() const;
  bool SetOff(Slot* slot) const;
};

/// Two rainbow bombs: a wave over the whole board.
///
/// The block `RainbowRainbowMixMake` shows for 3.45 s, its origin at (-1, 21) from the cell. After 2.5 s
/// `RainbowRainbowMixRemove` shows for 1.9 s; the wave starts 0.12 s into it and grows by a cell every 0.1 s.
class RainbowRainbowMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }
  void StartMixEffectRoundCrush() { StartRoutine(RoundCrushMixEffect()); }
  /// The candy pack's wave. Run it on the effect: `co_await effect->StartRoutine(effect->BoosterKingCandyEffect())`.
  Routine BoosterKingCandyEffect();

 private:
  Routine MixEffect();
  Routine RoundCrushMixEffect();
  Routine Wave(bool spewFactories);
  void ShowBurst();
};
