/*
 * Binds the progress events to storage from `RunStatic`. The `Invoke` methods in the header raise
 * them, and listeners add themselves to the same references, so both sides meet without knowing
 * each other.
 */
#include "core/base/global_events.h"

Event<Match3::HeadStartBoosterType>& GlobalEventObserver::UseHeadStartBoosterEvent =
    RunStatic<Event<Match3::HeadStartBoosterType>>();
Event<Match3::BoosterType>& GlobalEventObserver::UseIngameBoosterEvent = RunStatic<Event<Match3::BoosterType>>();
Event<ChipType>& GlobalEventObserver::TriggerSpecialBombEvent = RunStatic<Event<ChipType>>();
Event<bool, int>& GlobalEventObserver::FinishLevelEvent = RunStatic<Event<bool, int>>();
Event<int>& GlobalEventObserver::ChangeGemEvent = RunStatic<Event<int>>();
Event<>& GlobalEventObserver::DecorUnlockEvent = RunStatic<Event<>>();
