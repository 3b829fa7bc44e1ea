/*
 * Keeps the current player's list of daily quests: draws it when the UTC date changes, swaps
 * single quests, and converts it to and from its stored form. A quest's live object, its place in
 * its group and its group number share one index across three lists, and the stored texts and
 * names follow the same order. KeepInRecords ties the conversion to the loading and writing of
 * records.
 */
#include "meta/quests/quest_utility.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/boot/game_hub.h"
#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "meta/quests/quest_pool.h"

namespace QuestUtility {
namespace {

QuestData& Today() { return PlayerData::current->questData; }
const QuestPool& Pool() { return *GameHub::Instance().questPool; }

void OpenUnfinished(const QuestData& questData) {
  for (const auto& quest : questData.allQuest) {
    if (!quest->IsCompleted()) quest->Open();
  }
}

// Gives null when the text isn't valid JSON or a field has the wrong type, which makes
// RestoreQuests drop the entry. Missing fields fall back to an unclaimed quest with no progress.
std::shared_ptr<Quest> ReadQuest(const QuestConfig& config, const std::string& text) {
  try {
    const auto json = nlohmann::json::parse(text);
    std::shared_ptr<Quest> quest = config.CreateQuestInstance();
    quest->claimed = json.value("claimed", false);
    // Read as a double, so a fraction is accepted: 4.7 becomes 4, and -3 becomes 0.
    quest->currentCount = std::max(Utils::TruncateToInt(json.value("currentCount", 0.0)), 0);
    return quest;
  } catch (const nlohmann::json::exception& error) {
    Log::Warning("The stored quest \"{}\" cannot be read: {}", config.name, error.what());
    return {};
  }
}

}  // namespace

void BeginDay() {
  if (NeedToResetCurrentDate()) {
    ResetCurrentDate();
    BuildQuestList();
  }
  UpdateQuestList();
}

bool NeedToResetCurrentDate() {
  // Compares for difference, not for later, so a stored date that lies ahead of the clock also
  // brings a new list.
  return DateTimeUtility::Get(Today().currentDateTime).Date() != DateTimeUtility::GetUtcNow().Date();
}

void ResetCurrentDate() { Today().currentDateTime = DateTimeUtility::GetUtcNow().ToString(); }

void BuildQuestList() {
  QuestData& today = Today();
  // Replaces everything but the date, which empties the index lists that the pool is about to
  // append to.
  today = {.currentDateTime = today.currentDateTime};
  today.allQuest = Pool().BuildQuestList(today.groupIndices, today.poolIndices);
}

void UpdateQuestList() { OpenUnfinished(Today()); }

void SwapQuest(std::size_t index) {
  QuestData& today = Today();
  // The place is passed by reference, so the stored index moves on together with the quest. An
  // index past the end of a list throws.
  today.allQuest.at(index) = Pool().GetNewQuest(today.poolIndices.at(index), today.groupIndices.at(index));
  // The new instance isn't open yet, and BeginDay's pass over the list may be long over.
  today.allQuest[index]->Open();
}

int CompletedCount() { return static_cast<int>(std::ranges::count_if(Today().allQuest, &Quest::IsCompleted)); }
bool IsAnyClaimable() { return std::ranges::any_of(Today().allQuest, &Quest::IsClaimable); }

std::string GetQuestDescription(const Quest& quest) {
  return CustomLocalization::TextOf(quest.GetConfig().DescriptionKey(),
                                    Utils::GetCurrencyNumberString(quest.GetConfig().targetCount));
}

void StoreQuests(QuestData& questData) {
  questData.data.clear();
  questData.types.clear();
  for (const auto& quest : questData.allQuest) {
    questData.data.push_back(nlohmann::json{{"claimed", quest->claimed}, {"currentCount", quest->currentCount}}.dump());
    questData.types.push_back(quest->GetConfig().name);
  }
}

void RestoreQuests(QuestData& questData, const QuestPool& pool) {
  // The index lists are taken out and refilled with the kept entries alone, so that dropping one
  // quest doesn't shift the rest against their numbers.
  const std::vector<int> groupIndices = std::exchange(questData.groupIndices, {});
  const std::vector<int> poolIndices = std::exchange(questData.poolIndices, {});
  questData.allQuest.clear();
  // Lists of unequal length are cut to the shortest: 10, 10, 9 and 10 entries restore at most 9
  // quests.
  const std::size_t count =
      std::min({questData.types.size(), questData.data.size(), groupIndices.size(), poolIndices.size()});
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<const QuestConfig> config = pool.GetQuestConfig(questData.types[i]);
    std::shared_ptr<Quest> quest = config ? ReadQuest(*config, questData.data[i]) : nullptr;
    if (!quest) continue;
    questData.allQuest.push_back(std::move(quest));
    questData.groupIndices.push_back(groupIndices[i]);
    questData.poolIndices.push_back(poolIndices[i]);
  }
  // Rewrites the stored texts and names without the dropped entries. This must wait until the loop
  // has finished reading them.
  StoreQuests(questData);
  OpenUnfinished(questData);
}

void KeepInRecords(GameHub& hub) {
  Model& model = Model::Instance();
  model.recordLoaded.Add(hub, [&hub](PlayerData& record) { RestoreQuests(record.questData, *hub.questPool); });
  model.recordWriting.Add(hub, [](PlayerData& record) { StoreQuests(record.questData); });
}

}  // namespace QuestUtility
