/*
 * Holds the unlock levels of both booster groups and words the message for a locked one.
 */
#include "play/boosters/booster_utility.h"

#include <array>

#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"

namespace BoosterUtility {

int GetHeadStartUnlockLevel(int index) {
  static constexpr std::array kLevels{0, 15, 17};
  // Index 1 gives 15, while -1 and 3 give 0 without reading the array.
  return index >= 0 && index < std::ssize(kLevels) ? kLevels[static_cast<std::size_t>(index)] : 0;
}

int GetIngameUnlockLevel(Match3::BoosterType type) {
  switch (type) {
    case Match3::BoosterType::Hammer: return 11;
    case Match3::BoosterType::HBomb:
    case Match3::BoosterType::VBomb: return 13;
    case Match3::BoosterType::CandyPack: return 20;
    // Leaves the switch for the 0 below, which sets no level to reach.
    case Match3::BoosterType::Shuffle: break;
  }
  return 0;
}

void TellUnlockLevel(int level) {
  PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("booster_lock", level));
}

}  // namespace BoosterUtility
