#pragma once

#include "core/base/event_dispatcher.h"
#include "core/player/booster_types.h"

enum class ChipType;

/// What the currency bar and the booster buttons are told, with the argument of each.
enum class GlobalEventId {
  CoinChange,  ///< The new balance, an `int`.
  GemChange,   ///< Likewise.
  StarChange,
  StaminaChange,  ///< Nothing.
  StaminaInfinityChange,
  CoinAnimChange,   ///< A `BalanceCount`.
  GemAnimChange,    ///< Likewise.
  CandyPackChange,  ///< The new count, an `int`, as for the boosters below.
  HammerChange,
  ShuffleChange,
  HorizontalRocketChange,
  VerticalRocketChange,
};

/// Asks for a shown balance to count up to a value.
struct BalanceCount {
  int target = 0;
  int milliseconds = 0;
};

inline EventDispatcher<GlobalEventId>& GlobalEvents() { return EventDispatcher<GlobalEventId>::Instance(); }

/// The player's progress, as the daily quests follow it.
class GlobalEventObserver {
 public:
  static void InvokeUseHeadStartBoosterEvent(Match3::HeadStartBoosterType type) { UseHeadStartBoosterEvent(type); }
  static void InvokeUseIngameBoosterEvent(Match3::BoosterType type) { UseIngameBoosterEvent(type); }
  static void InvokeTriggerSpecialBombEvent(ChipType chipType) { TriggerSpecialBombEvent(chipType); }
  static void InvokeFinishLevelEvent(bool result, int remainingMove) { FinishLevelEvent(result, remainingMove); }
  static void InvokeChangeGemEvent(int change) { ChangeGemEvent(change); }
  static void InvokeDecorUnlockEvent() { DecorUnlockEvent(); }

  static Event<Match3::HeadStartBoosterType>& UseHeadStartBoosterEvent;
  static Event<Match3::BoosterType>& UseIngameBoosterEvent;
  static Event<ChipType>& TriggerSpecialBombEvent;
  static Event<bool, int>& FinishLevelEvent;  ///< Whether it was won, and the moves left.
  static Event<int>& ChangeGemEvent;          ///< The signed change.
  static Event<>& DecorUnlockEvent;
};
