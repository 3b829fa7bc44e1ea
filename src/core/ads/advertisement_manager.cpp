/*
 * Loads, shows and accounts for three kinds of ads: interstitials and rewarded videos from the
 * mediation service, and an app-open ad from the mobile ads service. InitAds starts the mediation,
 * whose success creates the first two kinds and then starts the other service. Showing an ad
 * stores the caller's callbacks in members, and the ad's own events run them later and load the
 * next ad. Interstitials and app-open ads depend on ForcedAdsAllowed, while rewarded videos don't.
 */
#include "core/ads/advertisement_manager.h"

#include "core/ads/action_time.h"
#include "core/analytics/ad_revenue_tracker.h"
#include "core/analytics/analytics.h"
#include "core/boot/remote_config.h"
#include "core/player/player_data.h"
#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "services/services.h"

namespace {

constexpr const char* kSpacingAction = "show_inter_ads";
constexpr int kBackOffStepSeconds = 10;
constexpr double kPayoutDelaySeconds = 0.2;
constexpr int kRewardedMilestone = 7;
constexpr int kAppOpenLifeSeconds = 4 * kSecondsPerHour;

/// Ads that the player did not ask for.
bool ForcedAdsAllowed() { return PlayerData::current != nullptr && !PlayerData::current->noAds; }

// The member is emptied before the call, so the callback can show another ad and store new
// callbacks without having them wiped afterwards.
void RunAndClear(Action<>& action) { std::exchange(action, {})(); }

}  // namespace

void AdvertisementManager::InitAds() {
  if (std::exchange(isInitialized, true)) return;
  Log::Info("ADS. Starting the mediation service");
  services::AdMediation& mediation = *services::Get().mediation;
  mediation.Initialize(MediationAppKey, {this, [this] { HandleInitSuccess(); }},
                       {this, [](const std::string& error) { Log::Warning("ADS. The start failed: {}", error); }});
  // An impression without revenue is still logged here, as 0, whereas OnImpressionDataReadyEvent
  // passes over it.
  mediation.impressionReady.Add(this, [](const services::Impression& impression) {
    services::Get().designAnalytics->LogImpression(impression.adNetwork, impression.adFormat,
                                                   impression.revenue.value_or(0));
  });
}

void AdvertisementManager::HandleInitSuccess() {
  Log::Info("ADS. The mediation service has started");
  EnableAds();
  services::Get().mobileAds->Initialize({this, [this] {
                                           LoadAppOpenAd();
                                           Log::Debug("AppOpenAd initialized successfully");
                                         }});
}

void AdvertisementManager::EnableAds() {
  services::Get().mediation->impressionReady.Add(this, OnImpressionDataReadyEvent);
  // ShowInterstitial may have created the ad already. It is created even for players without
  // forced ads, but then not loaded here.
  if (!interstitialAd) InitInterstitialAd();
  InitRewardedAd();
  if (ForcedAdsAllowed()) interstitialAd->Load();
  rewardedAd->Load();
}

void AdvertisementManager::OnImpressionDataReadyEvent(const services::Impression& impressionData) {
  if (!impressionData.revenue) return;
  Analytics::AdRevenueTracker::TrackMediationRevenue(impressionData);
  Analytics::AdRevenueTracker::TrackRevenue(*impressionData.revenue);
}

void AdvertisementManager::RetryLoad(LoadBackOff& backOff, std::shared_ptr<services::FullScreenAd> ad) {
  // A cap of 0 or less from the remote configuration must not have the ad asked for on every frame.
  const int cap = std::max(waitFailTimeMax, kBackOffStepSeconds);
  // The wait grows by 10 seconds per failure until it reaches the cap: with a cap of 25 it runs
  // 10, 20, 30 and then stays at 30. A successful load sets it back to 0.
  if (backOff.waitSeconds < cap) backOff.waitSeconds = Utils::SaturatingAdd(backOff.waitSeconds, kBackOffStepSeconds);
  // Stopping the earlier retry leaves at most one load waiting for each ad.
  backOff.retry.Stop();
  backOff.retry = StartRoutine(LoadAfter(std::move(ad), backOff.waitSeconds));
}

// Holding the ad by value keeps it alive during the wait.
Routine AdvertisementManager::LoadAfter(std::shared_ptr<services::FullScreenAd> ad, int seconds) {
  co_await RealSeconds(seconds);
  ad->Load();
}

// Interstitials

bool AdvertisementManager::PlayerSeesInterstitials() {
  // ForcedAdsAllowed comes first because it also rules out a null PlayerData::current.
  return ForcedAdsAllowed() && PlayerData::current->match3Data.level >= RemoteConfig::levelStartAds;
}

bool AdvertisementManager::IsInterstitialAdReady() const { return interstitialAd && interstitialAd->IsReady(); }

void AdvertisementManager::SetAdsInterval() { ActionTime::SetActionTime(kSpacingAction); }

void AdvertisementManager::ShowInterstitialIfDue(Action<> onClose) {
  // onClose runs even when no ad is due, so the caller can put its next step there.
  if (!PlayerSeesInterstitials()) return onClose();
  ShowInterstitial(std::move(onClose));
}

void AdvertisementManager::ShowInterstitial(Action<> onClose, Action<> successEvent, Action<> failEvent) {
  // waitFailTimeMax serves here as the spacing between ads, besides capping the retries. An ad
  // that comes too early counts as closed, not as failed, so failEvent stays silent.
  if (!ForcedAdsAllowed() || !ActionTime::IsActionAvailable(kSpacingAction, waitFailTimeMax, true)) return onClose();

  if (IsInterstitialAdReady()) {
    SetAdsInterval();
    // The callbacks are stored before Show, so they are in place for whatever events it brings.
    interstitialAdCloseEvent = std::move(onClose);
    interstitialAdSucceededEvent = std::move(successEvent);
    interstitialAdFailedEvent = std::move(failEvent);
    return interstitialAd->Show();
  }

  // The reason has to be picked before InitInterstitialAd, which fills the pointer that it tests.
  const char* reason = interstitialAd ? "Interstitial_not_available" : "Interstitial_manager_not_ready";
  if (!interstitialAd) InitInterstitialAd();
  interstitialAd->Load();
  onClose();
  failEvent();
  Analytics::LogEvent(reason);
}

void AdvertisementManager::InitInterstitialAd() {
  interstitialAd = services::Get().mediation->MakeInterstitial(InterstitialAdUnitId);
  interstitialAd->loaded.Add(this, [this] {
    Log::Debug("ADS. InterstitialAd Ready");
    interstitialBackOff.waitSeconds = 0;
  });
  interstitialAd->loadFailed.Add(this, [this](const std::string& error) {
    Log::Error("ADS. InterstitialAd load failed: {}", error);
    RetryLoad(interstitialBackOff, interstitialAd);
  });
  interstitialAd->displayed.Add(this, [this] { RunAndClear(interstitialAdSucceededEvent); });
  // A failed display still leads to the close callback through OnInterstitialEnded, so the
  // caller's flow goes on.
  interstitialAd->displayFailed.Add(this, [this] {
    RunAndClear(interstitialAdFailedEvent);
    OnInterstitialEnded();
  });
  interstitialAd->closed.Add(this, [this] {
    Log::Debug("ADS. InterstitialAd Closed");
    // The spacing began at Show and begins again here, so time spent watching doesn't count
    // towards it.
    SetAdsInterval();
    OnInterstitialEnded();
  });
}

void AdvertisementManager::OnInterstitialEnded() {
  interstitialBackOff.waitSeconds = 0;
  interstitialAd->Load();
  RunAndClear(interstitialAdCloseEvent);
}

// Rewarded ads

bool AdvertisementManager::IsRewardedVideoAvailable() const { return rewardedAd && rewardedAd->IsReady(); }

void AdvertisementManager::ShowRewardedVideo(Action<> sucessEvent, Action<> failEvent, Action<> unpaidEvent) {
  // While a video is showing or its reward is still to be paid, a further request is dropped
  // without running its callbacks.
  if (reward != Reward::None) return;
  if (!IsRewardedVideoAvailable()) {
    TellNoRewardedVideo();
    failEvent();
    return Analytics::LogEvent("Rewarded_not_available");
  }
  // `reward` goes from None to Pending here, to Earned when the ad reports the reward, and back to
  // None on payout. If the ad ends while it is still Pending, it goes straight back to None and
  // unpaidEvent runs.
  reward = Reward::Pending;
  injectSucessfulRewardEvent = std::move(sucessEvent);
  rewardUnpaidEvent = std::move(unpaidEvent);
  rewardedAd->Show();
}

void AdvertisementManager::TellNoRewardedVideo() {
  PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("ad_not_ready"));
}

void AdvertisementManager::InitRewardedAd() {
  rewardedAd = services::Get().mediation->MakeRewarded(RewardedAdUnitId);
  rewardedAd->loaded.Add(this, [this] {
    Log::Debug("ADS. RewardedAd Loaded");
    rewardedBackOff.waitSeconds = 0;
  });
  // Every rewarded button waits for this ad, so a failed load is tried again as an interstitial's is.
  rewardedAd->loadFailed.Add(this, [this](const std::string& error) {
    Log::Warning("ADS. RewardedAd load failed: {}", error);
    RetryLoad(rewardedBackOff, rewardedAd);
  });
  rewardedAd->rewarded.Add(this, [this] {
    Log::Debug("ADS. RewardedAd rewarded");
    reward = Reward::Earned;
    // The payout runs in its own routine and doesn't depend on when the ad is closed.
    StartRoutine(PayReward());
  });
  rewardedAd->closed.Add(this, [this] {
    Log::Debug("ADS. RewardedAd Closed");
    OnRewardedEnded();
  });
  rewardedAd->displayFailed.Add(this, [this] {
    Log::Warning("ADS. RewardedAd Show Failed");
    OnRewardedEnded();
  });
}

void AdvertisementManager::OnRewardedEnded() {
  rewardedAd->Load();
  // Earned is left to PayReward, and None means that the payout has already happened; in both
  // cases the unpaid callback must not run.
  if (reward != Reward::Pending) return;
  reward = Reward::None;
  RunAndClear(rewardUnpaidEvent);
}

Routine AdvertisementManager::PayReward() {
  co_await RealSeconds(kPayoutDelaySeconds);
  InvokeSucessRewardVideoEvent();
}

void AdvertisementManager::InvokeSucessRewardVideoEvent() {
  // Reset before the callback, so that it can ask for another video straight away.
  reward = Reward::None;
  // A rewarded video also restarts the spacing of interstitials.
  SetAdsInterval();
  RunAndClear(injectSucessfulRewardEvent);
  if (PlayerData::current != nullptr) {
    int& watched = PlayerData::current->tempData.rewardedVideoCount;
    // The count stops at the largest int instead of overflowing. The event is logged on the step
    // from 6 to 7 and not again at 8.
    watched = Utils::SaturatingAdd(watched, 1);
    if (watched == kRewardedMilestone) Analytics::LogToBoth("Feature_selected_7_ads");
  }
  RewardedVideoSucessfulExtraEvent();
}

// The app-open ad

void AdvertisementManager::LoadAppOpenAd() {
  if (!ForcedAdsAllowed()) return;
  DestroyAd();
  Log::Debug("AppOpenAd loading");
  const auto keep = [this](std::shared_ptr<services::AppOpenAd> ad) {
    Log::Debug("AppOpenAd loaded");
    appOpenAd = std::move(ad);
    // An ad loaded at 09:00 is no longer offered from 13:00 on.
    expireTime = DateTimeUtility::GetNow().AddSeconds(kAppOpenLifeSeconds);
    appOpenAd->paid.Add(this, OnAppOpenAdPaid);
  };
  const auto complain = [](const std::string& error) { Log::Warning("AppOpenAd failed to load: {}", error); };
  services::Get().mobileAds->LoadAppOpenAd(AppOpenAdId, {this, keep}, {this, complain});
}

void AdvertisementManager::DestroyAd() {
  if (appOpenAd) Log::Debug("Destroying AppOpenAd");
  appOpenAd.reset();
}

bool AdvertisementManager::IsAdAvailable() const {
  // Tests the pointer first, so it can be called before an ad has loaded.
  return appOpenAd && appOpenAd->CanShow() && DateTimeUtility::GetNow() < expireTime;
}

void AdvertisementManager::OnApplicationPause(bool paused) {
  if (!isInitialized) return;
  Log::Debug("App State changed to : {}", paused ? "Background" : "Foreground");
  // The ad is shown on the way back to the foreground, not when the app leaves it.
  if (paused || !IsAdAvailable()) return;
  Log::Debug("App open ad show");
  ShowAppOpenAd();
}

void AdvertisementManager::ShowAppOpenAd() {
  if (PlayerData::current == nullptr) return;
  // Checked again because noAds may have been set after the ad was loaded. Expiry is not checked
  // here; OnApplicationPause does that through IsAdAvailable.
  if (PlayerData::current->noAds) return Log::Debug("ADS. AppOpenAd not showing cause Ads removed");
  if (!appOpenAd || !appOpenAd->CanShow()) return Log::Error("AppOpenAd is not ready yet.");
  Log::Debug("Showing AppOpenAd.");
  appOpenAd->Show();
  Analytics::LogToBoth("ShowAppOpenAd");
}

void AdvertisementManager::OnAppOpenAdPaid(const services::AdValue& value) {
  Analytics::AdRevenueTracker::TrackMobileAdsRevenue(value, Analytics::AdRevenueTracker::kAppOpenFormat);
  // The value comes in millionths: 2500 micros are 0.0025.
  const double revenue = static_cast<double>(value.micros) / 1e6;
  Log::Debug("ADS. AppOpenAd paid {} {}", revenue, value.currencyCode);
  // TrackRevenue is given no currency, so other currencies are kept out of it and reach only
  // TrackMobileAdsRevenue.
  if (value.currencyCode == "USD") Analytics::AdRevenueTracker::TrackRevenue(revenue);
}
