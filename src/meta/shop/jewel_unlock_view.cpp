/*
 * Shows one skin tile as locked or unlocked and handles the tap that buys it: gems are spent
 * first, and only then is the skin chosen, recorded and announced.
 */
#include "meta/shop/jewel_unlock_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/util/utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/shop/trade_popup.h"

void JewelUnlockView::SetUnlocked(bool unlocked) {
  isUnlocked = unlocked;
  unlockButton->entity.SetActive(!unlocked);
  gemCostText->SetText(Utils::GetCurrencyNumberString(unlockGemCost));
}

void JewelUnlockView::UnlockButtonPressed() {
  if (isUnlocked || !SpendGems(unlockGemCost, Popup::CurrentPopupBehaviour::KeepShowing)) return;
  AudioManager::Play_SFX(AudioClipId::Purchased);
  SetUnlocked(true);
  Match3::PlayerMatch3Data& match3 = PlayerData::current->match3Data;
  match3.jewelPackId = id;
  // The id is added only when absent, so a skin is never listed twice by this purchase.
  if (std::ranges::count(match3.unlockedJewelPackIds, id) == 0) match3.unlockedJewelPackIds.push_back(id);
  UnlockEvent(index);
}
