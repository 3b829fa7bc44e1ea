/*
 * Plays the ad networks with screens of the game itself. A full-screen ad becomes ready through
 * Load, goes to the player through Show and Sheets, and ends with the player's answer. The two
 * kinds of service share LoadError and Present, so the fault switches act on both alike. Outcomes
 * of loading and showing are posted, so they reach the caller after its call has returned.
 */
#include "engine/app/app.h"
#include "services/local/faults.h"
#include "services/local/local_services.h"
#include "services/local/sheets.h"

using namespace engine;

namespace services::local {
namespace {

// What a house ad pretends to earn, so that the revenue reports have something to say.
constexpr double kInterstitialRevenue = 0.012;
constexpr double kRewardedRevenue = 0.025;
// In millionths of the currency that is sent with it: 8000 is 0.008 USD.
constexpr std::int64_t kAppOpenMicros = 8000;

// Called from the posted half of a load, so a switch that is turned after the request still
// counts. With both switches on, the missing network is the one reported.
std::optional<std::string> LoadError() {
  if (Faults::Current().noNetwork) return "no network";
  if (Faults::Current().noAdFill) return "no fill";
  return std::nullopt;
}

// The fault is tested first, so that no sheet goes up when it is on. False also stands for a sheet
// that is missing or another that is showing.
bool Present(AdKind kind, Answer closed) {
  Sheets& sheets = Sheets::Current();
  return !Faults::Current().adDisplayFails && sheets.Present(sheets.houseAd, std::move(closed), kind);
}

class HouseAd : public FullScreenAd {
 public:
  HouseAd(AdMediation& source, AdKind kind, Impression impression)
      : source(source), kind(kind), impression(std::move(impression)) {}

  void Load() override {
    App::Post({this, [this] {
                 // A failed load leaves `ready` as it was.
                 if (const std::optional<std::string> error = LoadError()) return loadFailed(*error);
                 ready = true;
                 loaded();
               }});
  }

  bool IsReady() const override { return ready; }

  void Show() override {
    // `ready` is cleared before the sheet is asked for, so one load is good for one attempt, even
    // one that fails to display. An ad that is not ready does not reach Present at all.
    const bool shown = std::exchange(ready, false) && Present(kind, {this, [this](bool watched) { End(watched); }});
    // The sheet is already up by now; only the report of it waits. `shown` is captured because
    // `ready` no longer tells how the attempt went.
    App::Post({this, [this, shown] {
                 if (!shown) return displayFailed();
                 displayed();
                 source.impressionReady(impression);
               }});
  }

 private:
  // The reward is given before the ad reports that it closed, so a listener to `closed` can
  // already count on it. An interstitial watched to its end gives none.
  void End(bool watched) {
    if (watched && kind == AdKind::Rewarded) rewarded();
    closed();
  }

  // Used again when the impression is reported, so the mediation has to outlive its ads.
  AdMediation& source;
  AdKind kind;
  Impression impression;
  bool ready = false;
};

class HouseMediation : public AdMediation {
 public:
  void Initialize(const std::string& appKey, Action<> started, Action<const std::string&> failed) override {
    if (appKey.empty() || Faults::Current().adStartFails) {
      App::Post({kNoOwner, [failed] { failed("the app key was refused"); }});
    } else {
      App::Post(started);
    }
  }

  std::shared_ptr<FullScreenAd> MakeInterstitial(const std::string& adUnitId) override {
    return std::make_shared<HouseAd>(*this, AdKind::Interstitial,
                                     Impression{kInterstitialRevenue, "house", "interstitial", adUnitId, "Interlude"});
  }

  std::shared_ptr<FullScreenAd> MakeRewarded(const std::string& adUnitId) override {
    return std::make_shared<HouseAd>(*this, AdKind::Rewarded,
                                     Impression{kRewardedRevenue, "house", "rewarded_video", adUnitId, "Reward"});
  }
};

class HouseAppOpenAd : public AppOpenAd {
 public:
  bool CanShow() const override { return !used && !Sheets::Current().IsShowing(); }

  void Show() override {
    // The ad is used up by the first attempt, whether or not a sheet comes up, and CanShow is
    // false from then on. Without a display nothing is paid.
    if (std::exchange(used, true) || !Present(AdKind::AppOpen, {})) return;
    App::Post({this, [this] { paid({kAppOpenMicros, "USD"}); }});
  }

 private:
  bool used = false;
};

class HouseMobileAds : public MobileAds {
 public:
  void Initialize(Action<> started) override { App::Post(started); }

  void LoadAppOpenAd(const std::string& /*adUnitId*/, Action<std::shared_ptr<AppOpenAd>> loaded,
                     Action<const std::string&> failed) override {
    App::Post({kNoOwner, [loaded, failed] {
                 if (const std::optional<std::string> error = LoadError()) return failed(*error);
                 loaded(std::make_shared<HouseAppOpenAd>());
               }});
  }
};

}  // namespace

std::unique_ptr<AdMediation> MakeAdMediation() { return std::make_unique<HouseMediation>(); }
std::unique_ptr<MobileAds> MakeMobileAds() { return std::make_unique<HouseMobileAds>(); }

}  // namespace services::local
