#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "core/util/date_time.h"

namespace services {
class AppOpenAd;
class FullScreenAd;
struct AdValue;
struct Impression;
}  // namespace services

/// The game's only door to advertising: `GameHub::Instance().Ads`.
class AdvertisementManager : public Component {
 public:
  /// Starts the ad services, once; the consent flow calls it when it ends.
  void InitAds();

  /// The player is far enough in for interstitials, and has not bought their removal.
  static bool PlayerSeesInterstitials();
  bool IsInterstitialAdReady() const;
  /// `onClose` always runs, once: when the ad closes or fails to show, or at once when none is due or loaded.
  void ShowInterstitial(Action<> onClose, Action<> successEvent = {}, Action<> failEvent = {});
  /// What a screen calls on its way out: an interstitial if `PlayerSeesInterstitials`, and then `onClose`.
  void ShowInterstitialIfDue(Action<> onClose);
  /// Starts the spacing between interstitials anew.
  static void SetAdsInterval();
  void SetWaitAdsTime(int time) { waitFailTimeMax = time; }

  bool IsRewardedVideoAvailable() const;
  /// A rewarded ad is showing, or its reward is about to be paid.
  bool IsRewardUnsettled() const { return reward != Reward::None; }
  /// `sucessEvent` runs 0.2 s after the reward was earned, `failEvent` at once when no ad is loaded (the player is
  /// told so by a toast). When the ad is closed early or fails to show, only `unpaidEvent` runs. Nothing runs while an
  /// earlier ad is still unsettled.
  void ShowRewardedVideo(Action<> sucessEvent, Action<> failEvent = {}, Action<> unpaidEvent = {});
  /// The toast for an ad button pressed before an ad has loaded, so that the press does not look lost.
  static void TellNoRewardedVideo();

  /// An app-open ad is loaded and still fresh.
  bool IsAdAvailable() const;
  void LoadAppOpenAd();
  void ShowAppOpenAd();

  void OnApplicationPause(bool paused) override;

  std::string MediationAppKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string AppOpenAdId;
  Action<> RewardedVideoSucessfulExtraEvent;  ///< After every payout.

 private:
  void HandleInitSuccess();
  void EnableAds();

  /// How long a kind of ad waits before a failed load is tried again.
  struct LoadBackOff {
    int waitSeconds = 0;
    RoutineHandle retry;
  };
  /// Waits one step longer than the last time, up to the cap, and loads again.
  void RetryLoad(LoadBackOff& backOff, std::shared_ptr<services::FullScreenAd> ad);
  Routine LoadAfter(std::shared_ptr<services::FullScreenAd> ad, int seconds);

  void InitInterstitialAd();
  void OnInterstitialEnded();

  void InitRewardedAd();
  Routine PayReward();
  void InvokeSucessRewardVideoEvent();
  void OnRewardedEnded();

  void DestroyAd();
  static void OnAppOpenAdPaid(const services::AdValue& value);
  static void OnImpressionDataReadyEvent(const services::Impression& impressionData);

  std::shared_ptr<services::FullScreenAd> interstitialAd;
  Action<> interstitialAdCloseEvent;
  Action<> interstitialAdSucceededEvent;
  Action<> interstitialAdFailedEvent;
  LoadBackOff interstitialBackOff;
  int waitFailTimeMax = 180;  ///< The cap of either kind's `LoadBackOff`, and the spacing of interstitials.

  enum class Reward { None, Pending, Earned };
  std::shared_ptr<services::FullScreenAd> rewardedAd;
  LoadBackOff rewardedBackOff;
  Action<> injectSucessfulRewardEvent;
  Action<> rewardUnpaidEvent;
  Reward reward = Reward::None;

  std::shared_ptr<services::AppOpenAd> appOpenAd;
  DateTime expireTime;
  bool isInitialized = false;
};
