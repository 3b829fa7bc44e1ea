#pragma once

#include <memory>
#include <string>
#include <vector>

class Quest;

/// The daily quests' part of the player record. The five lists have one entry for each quest.
struct QuestData {
  std::string currentDateTime;  ///< When the list was drawn, in UTC.
  bool unboxProgress1 = false;  ///< Which of the three chests have been opened.
  bool unboxProgress2 = false;
  bool unboxProgress3 = false;
  std::vector<std::string> data;   ///< Each quest's JSON text, as of the last write.
  std::vector<std::string> types;  ///< The name of its configuration.
  std::vector<int> groupIndices;   ///< Its place in its group.
  std::vector<int> poolIndices;    ///< The number of its group.

  std::vector<std::shared_ptr<Quest>> allQuest;  ///< The live quests, which are not stored as such.
};
