#pragma once

#include "core/audio/audio_clip_id.h"
#include "core/prelude.h"

/// One currency on the win popup: what was earned, the balance, and the pieces that fly from the one to the other.
/// It only shows them; the record has been paid by then.
class WinPayout : public Component {
 public:
  static constexpr double kFlyingTime = 1;
  static constexpr double kFlyingInterval = 0.2;

  void SetCounts(int balanceBefore, int earned);
  int Bonus() const { return bonusCount; }
  /// The number on show counts up over `seconds`.
  Tween RaiseBonus(int newBonus, double seconds);

  /// Slides the balance in now, and what was earned after `delay`.
  void Enter(double delay);
  /// Sends off this many pieces, one each `kFlyingInterval`, while the numbers follow.
  void Pay(int pieces);

  Ref<Entity> balancePanel;
  Ref<Text> balanceText;
  Ref<Entity> target;  ///< The balance's icon.
  Ref<CanvasGroup> bonusGroup;
  Ref<Text> bonusText;
  Ref<Entity> source;     ///< The icon of what was earned.
  Template flyingSample;  ///< Builds a piece with its picture as the first child and its trail as the second.
  AudioClipId arrivalSound = AudioClipId::AddCoin;

 private:
  void Launch();

  int currentCount = 0;
  int bonusCount = 0;
};
