#pragma once

#include <array>

/// The three chests that completed quests open, each once a day.
namespace QuestChests {

constexpr std::array<int, 3> kQuestsNeeded{3, 7, 10};

bool IsOpened(std::size_t chest);
bool CanOpen(std::size_t chest);
/// Grants its prizes through the reward popup, the first two chests after an interstitial if one is due.
void Unbox(std::size_t chest);

}  // namespace QuestChests
