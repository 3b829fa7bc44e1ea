/*
 * Lists, type by type, the members that go into the record's JSON text, and builds `FromJson` and
 * `ToJson` on those lists. The nested types come before the types that hold them.
 */
#include "core/player/player_data.h"
#include "core/util/json_fields.h"

JSON_FIELDS(Stamina, count, lastTimeAdded, lastTimeInfinityAdded, infinityTime);
JSON_FIELDS(PiggyBankData, removed, enterPeriod, smashLvl5Flag, level, gemCount, missingCount, nextLevelAvailaibleTime,
            periodExpireTime, periodAvailableTime);
JSON_FIELDS(Match3::PlayerMatch3Data, level, ingameBooster, headStartBoosterCounts, showTutorialStartBooster,
            showTutorialIngameBooster, jewelPackId, unlockedJewelPackIds);
JSON_FIELDS(Decor::UnlockedDesignItemData, id, variantIndex, variantUnlockedBits);

template <>
struct JsonFields<Decor::UnlockedRoomData> {
  // One function serves both directions: `Room` is const when writing and not when reading. An
  // empty paid list is left out of the text, and on reading the absent key keeps the default,
  // which is empty again.
  template <class Room>
  static void Visit(Room& room, auto&& visit) {
    visit("roomId", room.roomId);
    visit("enterTimeCount", room.enterTimeCount);
    visit("boughtItemData", room.boughtItemData);
    // Always read, but written only in the rare case that there is one.
    if (!std::is_const_v<Room> || !room.paidItemData.empty()) visit("paidItemData", room.paidItemData);
  }
};

JSON_FIELDS(Decor::PlayerHomeDesignData, currentRoomId, unlockedRoomData);
// `allQuest` is left out on purpose: the live quests are rebuilt from `data` once the record is
// loaded.
JSON_FIELDS(QuestData, currentDateTime, unboxProgress1, unboxProgress2, unboxProgress3, data, types, groupIndices,
            poolIndices);
JSON_FIELDS(TempData, rewardedVideoCount, extra3MovesRewardCount, winLevelCount, loseLevelCount,
            push_level_gequal44_event, earnedGemCount, push_earnedGemCount_event, push_freeGems7th_event, spentIAP,
            push_spentIAP_event, push_retention_day7);
// Each name is also the key in the file. After a rename, existing files would no longer supply the
// value, and the member would keep its default.
JSON_FIELDS(PlayerData, localFirstActiveTime, localLastActiveTime, enterGameTimeCount, cointCount, gemCount,
            freeGemAdCounter, purchasedStartPack, starterPackExpiredTime, weeklyPackPurchaseNo, monthlyPackPurchaseNo,
            lastReceiveDailyBonusTime, currentDailyBonusDay, nextFreeSpinAdsTime, lastSpinTime, noAds, appRated,
            stamina, piggyBankData, match3Data, homeDesignData, questData, tempData);

PlayerData PlayerData::FromJson(std::string_view text) { return json_fields::Parse<PlayerData>(text); }

std::string PlayerData::ToJson() const { return json_fields::ToText(*this); }
