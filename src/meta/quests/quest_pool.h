#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/quests/quest.h"

/// Every quest that a day can bring, in groups whose members can be swapped for one another.
class QuestPool {
 public:
  using QuestGroup = std::vector<std::shared_ptr<const QuestConfig>>;

  static constexpr std::size_t kGroupCount = 14;
  static constexpr int kQuestsPerDay = 10;

  /// From "data/quests.json".
  static std::shared_ptr<QuestPool> Load();
  /// Throws with the quest and the reason when the text is not a pool.
  static QuestPool Parse(std::string_view text);

  /// The first of that name, or null.
  std::shared_ptr<const QuestConfig> GetQuestConfig(std::string_view name) const;
  /// Draws a day's quests, appending each one's place in its group and the number of that group.
  std::vector<std::shared_ptr<Quest>> BuildQuestList(std::vector<int>& groupIndices,
                                                     std::vector<int>& poolIndices) const;
  /// The next quest of a group, going round; `groupIndex` becomes its place.
  std::shared_ptr<Quest> GetNewQuest(int poolIndex, int& groupIndex) const;

  std::vector<QuestGroup> questGroups;
};

/// Up to `count` different elements, in the order drawn.
template <class T>
std::vector<T> GetRandoms(std::vector<T> list, std::size_t count) {
  std::vector<T> drawn;
  while (drawn.size() < count && !list.empty()) {
    const auto pick = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    drawn.push_back(*pick);
    list.erase(pick);
  }
  return drawn;
}
