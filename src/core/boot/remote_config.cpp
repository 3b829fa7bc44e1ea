/*
 * Replaces the built-in tuning values with fetched ones, in a chain where each step starts the
 * next from its completion. The end of the consent flow starts the dependency check, which leads
 * to the defaults, the fetch, the activation and at last `GetData`, which copies the values into
 * the static fields. A reported error in the check or the fetch ends the chain and leaves the
 * fields as they were.
 */
#include "core/boot/remote_config.h"

#include "core/ads/advertisement_manager.h"
#include "core/boot/consent_flow.h"
#include "core/boot/game_hub.h"
#include "core/util/utils.h"
#include "services/services.h"

namespace {

services::RemoteConfiguration& Service() { return *services::Get().remoteConfiguration; }

int ReadInteger(const char* key) { return Utils::TruncateToInt(static_cast<double>(Service().GetInteger(key))); }

/// In the order in which they are copied.
std::array<std::pair<const char*, bool*>, 6> Switches() {
  // Pairs each key with its field, for both the defaults and the copying, so the two cannot drift
  // apart. A further switch also needs the array size raised.
  return {{{"add_all_levels_5_moves", &RemoteConfig::AddAllLevels5moves},
           {"is_new_match3_balance", &RemoteConfig::IsNewMatch3Balance},
           {"second_room_disable_gems_price", &RemoteConfig::SecondRoomDisableGemsPrice},
           {"enable_notifications", &RemoteConfig::EnableNotifications},
           {"highter_price_for_decor_items", &RemoteConfig::HighterPriceForDecorItems},
           {"is_all_rooms_unlocked", &RemoteConfig::IsAllRoomsUnlocked}}};
}

}  // namespace

void RemoteConfig::Init() {
  ConsentFlow::OnConsentFlowFinished.Add(this, [this] { StartServiceSequence(); });
}

void RemoteConfig::StartServiceSequence() {
  Log::Debug("RemoteConfig: consent has arrived, starting the service");
  const auto checked = [this](const std::optional<std::string>& error) {
    // Written on failure too, so the flag reflects the latest check. Only after a success does
    // analytics collection begin and the configuration go on.
    isServiceInitialized = !error;
    if (error) return Log::Error("RemoteConfig: the service's dependencies are {}", *error);
    services::Get().eventAnalytics->EnableCollection();
    InitRemoteConfig();
  };
  Service().CheckDependencies({this, checked});
}

void RemoteConfig::InitRemoteConfig() {
  // The defaults are taken from the fields' present values, so a key without a remote value should
  // read back as what the game already uses.
  services::RemoteConfiguration::Defaults defaults = {{"config_level_start_ads", levelStartAds},
                                                      {"ads_wait_time", ads_wait_time},
                                                      {"current_bonus_coin", currentBonusCoin}};
  for (const auto& [key, value] : Switches()) defaults[key] = *value;
  // Must follow the loop, which has just stored the field's present value under this key: the
  // default is false whatever the field holds.
  defaults["is_all_rooms_unlocked"] = false;
  Service().SetDefaults(defaults, {this, [this] { FetchDataAsync(); }});
}

void RemoteConfig::FetchDataAsync() {
  Log::Debug("RemoteConfig configured. Fetching data...");
  Service().Fetch({this, [this] { FetchComplete(); }});
}

void RemoteConfig::FetchComplete() {
  const services::RemoteConfiguration::FetchInfo fetch = Service().LastFetch();
  if (fetch.failure) {
    Log::Debug("RemoteConfig Fetch encountered an error.");
    return Log::Info("RemoteConfig Fetch Failed. Reason: {}", *fetch.failure);
  }
  Log::Debug("RemoteConfig Fetch completed successfully!");
  const DateTime fetchTime = DateTime::FromUnixSeconds(static_cast<double>(fetch.unixTime));
  // `fetchTime` is captured by value, since the completion may run after this method has returned.
  // The fields are read only once activation is done.
  Service().Activate({this, [fetchTime] {
                        Log::Debug("Remote data activated. (Last fetch: {})", fetchTime.ToString());
                        GetData();
                      }});
}

void RemoteConfig::GetData() {
  // The fields are assigned one by one, with no rollback. If reading "ads_wait_time" throws,
  // `levelStartAds` is already new while the later fields keep their old values.
  try {
    levelStartAds = ReadInteger("config_level_start_ads");
    ads_wait_time = ReadInteger("ads_wait_time");
    // `Existing` is used so that this does not create a hub, and `Ads` is checked as well because
    // the hub may not have been given one. The static field is updated either way.
    if (const Ref<GameHub> hub = GameHub::Existing(); hub && hub->Ads) hub->Ads->SetWaitAdsTime(ads_wait_time);
    currentBonusCoin = ReadInteger("current_bonus_coin");
    for (const auto& [key, value] : Switches()) *value = Service().GetBool(key);
    Log::Info("RemoteConfig Updated: AdsWait={}, Bonus={}", ads_wait_time, currentBonusCoin);
  } catch (const std::exception& error) {
    Log::Error("Error parsing RemoteConfig data: {}", error.what());
  }
}
