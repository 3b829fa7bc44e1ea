/*
 * Reads and changes booster counts, using the enum's value as the array index. A type beyond the
 * end of its array makes at() throw std::out_of_range.
 */
#include "core/player/match3_data.h"

#include "core/util/utils.h"

namespace Match3 {

int PlayerMatch3Data::GetIngameBoosterCount(BoosterType boosterType) const {
  return ingameBooster.at(static_cast<std::size_t>(boosterType));
}

int PlayerMatch3Data::GetHeadStartBoosterCount(HeadStartBoosterType boosterType) const {
  return headStartBoosterCounts.at(static_cast<std::size_t>(boosterType));
}

void PlayerMatch3Data::AddIngameBooster(BoosterType boosterType, int count) {
  // A reference, so the assignment below changes the stored count: 3 held and -5 added leaves 0.
  int& held = ingameBooster.at(static_cast<std::size_t>(boosterType));
  held = Utils::SaturatingAdd(held, count);
}

void PlayerMatch3Data::AddHeadStartBooster(HeadStartBoosterType boosterType, int count) {
  int& held = headStartBoosterCounts.at(static_cast<std::size_t>(boosterType));
  held = Utils::SaturatingAdd(held, count);
}

}  // namespace Match3
