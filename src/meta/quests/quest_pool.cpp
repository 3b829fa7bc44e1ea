/*
 * Turns quest JSON into typed configs held in numbered groups, and draws quests from them. Parse
 * passes each entry to ReadConfig, which picks a reader by the entry's kind, then fills and checks
 * the fields that the kinds share. BuildQuestList records two numbers beside each quest: its place
 * within its group goes into groupIndices and the number of the group into poolIndices.
 * GetNewQuest takes that pair back to step to the next quest of the same group. The group numbers
 * are fixed in the code, so the order of groups in the JSON matters.
 */
#include "meta/quests/quest_pool.h"

#include "meta/content_file.h"

namespace {

using Json = nlohmann::json;
using Reader = std::shared_ptr<QuestConfig> (*)(const Json&);

// Keeps the order and any repeats of the JSON words. An empty "types" list passes and gives an
// empty vector, while a missing one throws from at().
template <class T>
std::vector<T> ReadTypes(const Json& entry, std::initializer_list<std::pair<const char*, T>> values) {
  std::vector<T> types;
  for (const Json& word : entry.at("types")) types.push_back(ValueNamed(word, values));
  return types;
}

std::shared_ptr<QuestConfig> ReadDecor(const Json&) { return std::make_shared<QuestDecorConfig>(); }

std::shared_ptr<QuestConfig> ReadGems(const Json& entry) {
  using Type = QuestGemChangeConfig::ActionType;
  auto config = std::make_shared<QuestGemChangeConfig>();
  config->actionType = ValueNamed<Type>(entry.at("action"), {{"spend", Type::Spend}, {"earn", Type::Earn}});
  return config;
}

std::shared_ptr<QuestConfig> ReadLevels(const Json& entry) {
  using State = QuestLevelFinishConfig::FinishState;
  auto config = std::make_shared<QuestLevelFinishConfig>();
  config->finishState = ValueNamed<State>(entry.at("result"), {{"win", State::Win}, {"lose", State::Lose}});
  // Both conditions may be left out of the JSON: no "movesLeft" reads as 0 and no "streak" as
  // false. A missing "result" throws instead.
  config->targetRemainingMove = entry.value("movesLeft", 0);
  config->withStreak = entry.value("streak", false);
  return config;
}

std::shared_ptr<QuestConfig> ReadSpecials(const Json& entry) {
  using enum ChipType;
  auto config = std::make_shared<QuestTriggerSpecialBombConfig>();
  config->bombTypes =
      ReadTypes<ChipType>(entry, {{"bomb", SimpleBomb}, {"rainbow", RainbowBomb}, {"lineH", HBomb}, {"lineV", VBomb}});
  return config;
}

std::shared_ptr<QuestConfig> ReadHeadStarts(const Json& entry) {
  using enum Match3::HeadStartBoosterType;
  auto config = std::make_shared<QuestUseHeadStartBoosterConfig>();
  config->boosterTypes =
      ReadTypes<Match3::HeadStartBoosterType>(entry, {{"moves", Move}, {"rocket", Rocket}, {"bomb", Bomb}});
  return config;
}

std::shared_ptr<QuestConfig> ReadBoosters(const Json& entry) {
  using enum Match3::BoosterType;
  auto config = std::make_shared<QuestUseInGameBoosterConfig>();
  config->boosterTypes = ReadTypes<Match3::BoosterType>(
      entry, {{"hammer", Hammer}, {"bomb", CandyPack}, {"shuffle", Shuffle}, {"rocketH", HBomb}, {"rocketV", VBomb}});
  return config;
}

std::shared_ptr<const QuestConfig> ReadConfig(const Json& entry) {
  // The readers share one signature so that they fit this table. A new kind of quest needs a
  // reader and a row here.
  const auto read = ValueNamed<Reader>(entry.at("kind"), {{"decor", ReadDecor},
                                                          {"gems", ReadGems},
                                                          {"levels", ReadLevels},
                                                          {"specials", ReadSpecials},
                                                          {"headStarts", ReadHeadStarts},
                                                          {"boosters", ReadBoosters}});
  const std::shared_ptr<QuestConfig> config = read(entry);
  config->name = entry.at("name");
  config->picture = entry.at("picture");
  config->targetCount = entry.at("target");
  config->rewardGemCount = entry.at("gems");
  // A target or reward of 0 is refused as well as a negative one, so a config that leaves here has
  // at least 1 of each.
  if (config->targetCount <= 0 || config->rewardGemCount <= 0)
    throw std::runtime_error("target and gems must be above 0");
  // Asked after the reader has filled the config. QuestUtility::GetQuestDescription looks its text
  // up by this key.
  if (config->DescriptionKey().empty()) throw std::runtime_error("no text describes such a quest");
  return config;
}

}  // namespace

std::shared_ptr<QuestPool> QuestPool::Load() {
  return std::make_shared<QuestPool>(ReadContentFile("data/quests.json", Parse));
}

QuestPool QuestPool::Parse(std::string_view text) {
  const Json root = Json::parse(text);
  QuestPool pool;
  for (const Json& entries : root.at("groups")) {
    // The reference holds until the next emplace_back, which may move the groups, so it must not
    // outlive this pass of the loop.
    QuestGroup& group = pool.questGroups.emplace_back();
    for (const Json& entry : entries) group.push_back(ReadEntry(entry, "name", ReadConfig));
    // An empty group would leave BuildQuestList nothing to pick and make GetNewQuest take a
    // remainder by zero. The message counts groups from 0, as BuildQuestList does.
    if (group.empty()) throw std::runtime_error(fmt::format("group {} is empty", pool.questGroups.size() - 1));
  }
  // BuildQuestList names groups 0 to 13 outright. Changing the count means changing those lists
  // too.
  if (pool.questGroups.size() != kGroupCount)
    throw std::runtime_error(fmt::format("there must be {} groups", kGroupCount));
  return pool;
}

// Searches group by group. When two quests share a name the later one can't be found here, so a
// stored quest of that name comes back as the earlier one.
std::shared_ptr<const QuestConfig> QuestPool::GetQuestConfig(std::string_view name) const {
  for (const QuestGroup& group : questGroups) {
    for (const auto& config : group) {
      if (config->name == name) return config;
    }
  }
  return {};
}

// Appends to both lists without clearing them, so they must come in empty for their entries to
// line up with the returned quests.
std::vector<std::shared_ptr<Quest>> QuestPool::BuildQuestList(std::vector<int>& groupIndices,
                                                              std::vector<int>& poolIndices) const {
  std::vector<std::shared_ptr<Quest>> quests;
  const auto drawFromEach = [&](const std::vector<int>& numbers) {
    for (const int number : numbers) {
      const QuestGroup& group = questGroups.at(static_cast<std::size_t>(number));
      const int place = Random::Range(0, static_cast<int>(group.size()));
      quests.push_back(group[static_cast<std::size_t>(place)]->CreateQuestInstance());
      groupIndices.push_back(place);
      poolIndices.push_back(number);
    }
  };
  // Groups 0 to 2 give a quest each every time, then two of the next four and five of the last
  // seven: 3 + 2 + 5 = 10, which is kQuestsPerDay. GetRandoms repeats no number, so a day has at
  // most one quest from each group.
  drawFromEach({0, 1, 2});
  drawFromEach(GetRandoms<int>({3, 4, 5, 6}, 2));
  drawFromEach(GetRandoms<int>({7, 8, 9, 10, 11, 12, 13}, 5));
  return quests;
}

// Both numbers may come from a stored record, so they are brought into range: with 14 groups, -2
// becomes 0 and 20 becomes 13. The place wraps round: in a group of three, 2 leads to 0, and an
// outdated 7 leads to 8 % 3 = 2. A group of one gives the same quest again as a new instance.
std::shared_ptr<Quest> QuestPool::GetNewQuest(int poolIndex, int& groupIndex) const {
  const QuestGroup& group =
      questGroups.at(std::min(static_cast<std::size_t>(std::max(poolIndex, 0)), questGroups.size() - 1));
  const std::size_t place = (static_cast<std::size_t>(groupIndex) + 1) % group.size();
  groupIndex = static_cast<int>(place);
  return group[place]->CreateQuestInstance();
}
