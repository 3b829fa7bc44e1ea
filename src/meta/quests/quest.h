#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/board_enums.h"
#include "core/player/booster_types.h"
#include "core/prelude.h"

class Quest;

/// What a daily quest asks for and pays. Each subclass is one kind of quest, and follows one event of the game.
class QuestConfig : public std::enable_shared_from_this<QuestConfig> {
 public:
  virtual ~QuestConfig() = default;

  std::shared_ptr<Quest> CreateQuestInstance() const;
  /// The key of its text, in which "xxx" stands for the target; empty when no text says what it asks.
  virtual std::string DescriptionKey() const = 0;
  /// Makes the quest count the kind's event for as long as `listener` lives.
  virtual void Subscribe(Quest& quest, const Tracked& listener) const = 0;

  std::string name;  ///< Identifies it in the player record.
  std::string picture;
  int targetCount = 1;
  int rewardGemCount = 0;
};

/// A player's progress on one quest.
class Quest {
 public:
  explicit Quest(std::shared_ptr<const QuestConfig> config) : config(std::move(config)) {}

  const QuestConfig& GetConfig() const { return *config; }
  bool IsCompleted() const { return currentCount >= config->targetCount; }
  bool Claimed() const { return claimed; }
  bool IsClaimable() const { return IsCompleted() && !claimed; }
  void Claim() { claimed = true; }
  /// Does nothing once it is completed.
  void Advance(int count = 1);

  /// Starts counting; a second call changes nothing. A quest that is destroyed stops by itself.
  void Open();
  void Close() { listener.reset(); }

  int currentCount = 0;
  bool claimed = false;

 private:
  std::shared_ptr<const QuestConfig> config;
  std::unique_ptr<Tracked> listener;
};

struct QuestDecorConfig : QuestConfig {
  std::string DescriptionKey() const override { return "task_decor"; }
  void Subscribe(Quest& quest, const Tracked& listener) const override;
};

struct QuestGemChangeConfig : QuestConfig {
  enum class ActionType { Spend, Earn };

  std::string DescriptionKey() const override;
  void Subscribe(Quest& quest, const Tracked& listener) const override;

  ActionType actionType = ActionType::Spend;
};

struct QuestLevelFinishConfig : QuestConfig {
  enum class FinishState { Win, Lose };

  std::string DescriptionKey() const override;
  void Subscribe(Quest& quest, const Tracked& listener) const override;

  FinishState finishState = FinishState::Win;
  int targetRemainingMove = 0;
  bool withStreak = false;  ///< The other result sets the count back to 0.
};

struct QuestTriggerSpecialBombConfig : QuestConfig {
  std::string DescriptionKey() const override;
  void Subscribe(Quest& quest, const Tracked& listener) const override;

  std::vector<ChipType> bombTypes;
};

struct QuestUseHeadStartBoosterConfig : QuestConfig {
  std::string DescriptionKey() const override;
  void Subscribe(Quest& quest, const Tracked& listener) const override;

  std::vector<Match3::HeadStartBoosterType> boosterTypes;
};

struct QuestUseInGameBoosterConfig : QuestConfig {
  std::string DescriptionKey() const override;
  void Subscribe(Quest& quest, const Tracked& listener) const override;

  std::vector<Match3::BoosterType> boosterTypes;
};
