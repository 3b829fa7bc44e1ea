#include "meta/quests/quest.h"

#include <algorithm>
#include <array>

#include "core/base/global_events.h"
#include "core/util/utils.h"

namespace {

constexpr int kSpareMovesInText = 5;

template <class T>
void CountListed(Event<T>& event, const std::vector<T>& listed, Quest& quest, const Tracked& listener) {
  event.Add(listener, [&quest, listed](T type) {
    if (std::ranges::count(listed, type) > 0) quest.Advance();
  });
}

/// `keys` has one for each booster of the family.
template <class T, std::size_t N>
std::string BoosterKey(const std::vector<T>& listed, const std::array<const char*, N>& keys, const char* anyKey) {
  if (listed.empty()) return {};
  return listed.size() == N ? anyKey : keys.at(static_cast<std::size_t>(listed.front()));
}

}  // namespace

std::shared_ptr<Quest> QuestConfig::CreateQuestInstance() const { return std::make_shared<Quest>(shared_from_this()); }

void Quest::Advance(int count) {
  if (!IsCompleted()) currentCount = Utils::SaturatingAdd(currentCount, count);
}

void Quest::Open() {
  if (listener) return;
  listener = std::make_unique<Tracked>();
  config->Subscribe(*this, *listener);
}

void QuestDecorConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  GlobalEventObserver::DecorUnlockEvent.Add(listener, [&quest] { quest.Advance(); });
}

std::string QuestGemChangeConfig::DescriptionKey() const {
  return actionType == ActionType::Earn ? "task_earn_gem" : "task_spend_gem";
}

void QuestGemChangeConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  GlobalEventObserver::ChangeGemEvent.Add(listener, [this, &quest](int change) {
    quest.Advance(std::max(actionType == ActionType::Earn ? change : -change, 0));
  });
}

std::string QuestLevelFinishConfig::DescriptionKey() const {
  if (finishState == FinishState::Lose) return "task_lose_level";
  if (withStreak) return "task_win_streak";
  if (targetRemainingMove >= kSpareMovesInText) return "task_win_5moves";
  return targetRemainingMove == 0 ? "task_clear_level" : "";
}

void QuestLevelFinishConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  GlobalEventObserver::FinishLevelEvent.Add(listener, [this, &quest](bool won, int remainingMove) {
    if (won != (finishState == FinishState::Win)) {
      if (withStreak) quest.currentCount = 0;
    } else if (!won || remainingMove >= targetRemainingMove) {
      quest.Advance();
    }
  });
}

std::string QuestTriggerSpecialBombConfig::DescriptionKey() const {
  switch (bombTypes.empty() ? ChipType::None : bombTypes.front()) {
    case ChipType::SimpleBomb: return "task_trigger_bomb";
    case ChipType::RainbowBomb: return "task_trigger_rainbow";
    case ChipType::HBomb: return "task_trigger_hrocket";
    case ChipType::VBomb: return "task_trigger_vrocket";
    default: return {};
  }
}

void QuestTriggerSpecialBombConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  CountListed(GlobalEventObserver::TriggerSpecialBombEvent, bombTypes, quest, listener);
}

std::string QuestUseHeadStartBoosterConfig::DescriptionKey() const {
  constexpr std::array kKeys{"task_use_move", "task_use_rocket", "task_use_bomb"};
  return BoosterKey(boosterTypes, kKeys, "task_use_headstart");
}

void QuestUseHeadStartBoosterConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  CountListed(GlobalEventObserver::UseHeadStartBoosterEvent, boosterTypes, quest, listener);
}

std::string QuestUseInGameBoosterConfig::DescriptionKey() const {
  constexpr std::array kKeys{"task_use_hammer", "task_use_candy", "task_use_shuffle", "task_use_hrocket",
                             "task_use_vrocket"};
  return BoosterKey(boosterTypes, kKeys, "task_use_booster");
}

void QuestUseInGameBoosterConfig::Subscribe(Quest& quest, const Tracked& listener) const {
  CountListed(GlobalEventObserver::UseIngameBoosterEvent, boosterTypes, quest, listener);
}
