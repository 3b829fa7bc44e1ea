#pragma once

#include <string>

class GameHub;
class Quest;
class QuestPool;
struct QuestData;

/// The day's quests of `PlayerData::current`. The day is UTC's.
namespace QuestUtility {

/// Draws a new list when the day has changed, and makes the unfinished quests count.
void BeginDay();
bool NeedToResetCurrentDate();
void ResetCurrentDate();
void BuildQuestList();
void UpdateQuestList();

/// Puts the next quest of its group in a quest's place.
void SwapQuest(std::size_t index);
int CompletedCount();
bool IsAnyClaimable();
std::string GetQuestDescription(const Quest& quest);

/// Writes the live quests into the lists that are stored.
void StoreQuests(QuestData& questData);
/// Makes live, counting quests of the stored lists. An entry that cannot be used leaves all the lists.
void RestoreQuests(QuestData& questData, const QuestPool& pool);
/// Restores the quests of every record that is loaded, from the hub's pool, and stores them into every record that is
/// written, for as long as the hub lives.
void KeepInRecords(GameHub& hub);

}  // namespace QuestUtility
