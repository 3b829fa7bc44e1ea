#pragma once

#include "core/base/singleton.h"

/// Tuning values. The game runs on the defaults until, after consent, a fetch replaces them.
class RemoteConfig : public DaxSingleton<RemoteConfig> {
 public:
  static inline int& levelStartAds = RunStatic(2);  ///< The first level at which interstitials show.
  static inline int& ads_wait_time = RunStatic(240);
  static inline int& currentBonusCoin = RunStatic(300);
  static inline bool& AddAllLevels5moves = RunStatic(false);
  static inline bool& IsNewMatch3Balance = RunStatic(false);
  static inline bool& SecondRoomDisableGemsPrice = RunStatic(true);
  static inline bool& EnableNotifications = RunStatic(true);
  static inline bool& HighterPriceForDecorItems = RunStatic(true);
  static inline bool& IsAllRoomsUnlocked = RunStatic(false);

  /// The service behind these values, which is also the first analytics service, has started.
  static inline bool& isServiceInitialized = RunStatic(false);

 protected:
  void Init() override;

 private:
  void StartServiceSequence();
  void InitRemoteConfig();
  void FetchDataAsync();
  void FetchComplete();
  static void GetData();
};

/// How often the out-of-moves popup may give moves for an ad in one level, and how often it has.
struct AppTempData {
  static inline int& watch_ads_reward_3moves_limit = RunStatic(3);
  static inline int& watch_ads_reward_3moves_count = RunStatic(0);
};
