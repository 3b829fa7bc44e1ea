/*
 * Implements consent, the store and the platform on the key-value store, the sheets and the
 * system's browser, and defines the accessors of the shared Faults, Browser and Sheets. A request
 * that needs the player is finished by the sheet's answer. Other outcomes are posted, mostly
 * through CompleteLater, so that the asker's call has returned before its callback runs. The one
 * request that gets no answer is a purchase made while a sheet is up.
 */
#include "services/local/local_services.h"

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/app/key_value_store.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/platform/system.h"
#include "services/local/browser.h"
#include "services/local/faults.h"
#include "services/local/sheets.h"

using namespace engine;

namespace services::local {
namespace {

class LocalConsent : public Consent {
 public:
  // The key is deleted and not set to 0, because a stored 0 is a refusal and would keep the form
  // from being shown again.
  void Reset() override { KeyValueStore::DeleteKey(kConsentKey); }

  void UpdateInformation(Completion done) override { CompleteLater(done, Faults::Current().noNetwork, "no network"); }

  void ShowFormIfRequired(Completion dismissed) override {
    if (KeyValueStore::HasKey(kConsentKey)) return CompleteLater(dismissed);
    // The answer is stored before the callback runs, so IsGranted is already right inside it. A
    // refusal is an answer as well and ends without an error.
    const Answer remember = {kNoOwner, [dismissed](bool granted) {
                               KeyValueStore::SetInt(kConsentKey, granted ? 1 : 0);
                               dismissed(std::nullopt);
                             }};
    Sheets& sheets = Sheets::Current();
    // Nothing is stored on this path, so the next call tries the form again.
    if (Faults::Current().consentFormFails || !sheets.Present(sheets.consentForm, remember)) {
      CompleteLater(dismissed, true, "the form could not be shown");
    }
  }

  bool IsGranted() const override { return KeyValueStore::GetInt(kConsentKey) == 1; }
};

class LocalStore : public Store {
 public:
  void List(const Product& product) override { catalogue[product.id] = product; }

  std::optional<std::string> LocalizedPrice(const std::string& productId) const override {
    const auto product = catalogue.find(productId);
    if (product == catalogue.end() || Faults::Current().noNetwork) return std::nullopt;
    // Rounded to cents: 4.5 gives "$4.50".
    return fmt::format("${:.2f}", product->second.priceUsd);
  }

  void Purchase(const std::string& productId, Action<PurchaseResult> done) override {
    Sheets& sheets = Sheets::Current();
    // Has to come before Present, which also returns false while a sheet is up: the dropped
    // request would then be answered with Failed.
    if (sheets.IsShowing()) return;
    const Answer settle = {kNoOwner, [done](bool confirmed) {
                             if (!confirmed) return done(PurchaseResult::Cancelled);
                             done(Faults::Current().purchaseFails ? PurchaseResult::Failed : PurchaseResult::Bought);
                           }};
    const std::optional<std::string> price = LocalizedPrice(productId);
    // The order matters: a price exists only for a listed product, so at() is reached only with an
    // id that it finds.
    if (!price || !sheets.Present(sheets.purchase, settle, productId, catalogue.at(productId).title, *price)) {
      App::Post({kNoOwner, [done] { done(PurchaseResult::Failed); }});
    }
  }

 private:
  std::map<std::string, Product> catalogue;
};

class LocalPlatform : public Platform {
 public:
  void StartCloudServices(const std::string& environment, Completion done) override {
    Log::Debug("Starting the cloud services for \"{}\"", environment);
    CompleteLater(done, !IsNetworkReachable(), "no network");
  }

  // The local services are all that the game talks to, and they are always within reach.
  bool IsNetworkReachable() const override { return !Faults::Current().noNetwork; }

  void OpenUrl(const std::string& url, Completion done) override {
    std::string address = url;
    if (!url.starts_with("https://")) {
      const std::optional<std::filesystem::path> page = ShippedPage(url);
      if (!page)
        return CompleteLater(done, true, fmt::format("{} is neither an https address nor a shipped page", url));
      address = FileAddress(*page);  // As it was checked, whatever the asker encoded.
    }
    // Checked after the address, so a refused address gets its own error even on a system without
    // a browser.
    if (Faults::Current().noBrowser) return CompleteLater(done, true, "xdg-open cannot be started: there is none");
    Browser& browser = Browser::Current();
    if (!browser.launches) {
      browser.opened.push_back(address);
      return CompleteLater(done);
    }
    try {
      // The catch below covers a launch that cannot be started. A launch that starts and fails
      // later is reported through Poll.
      AwaitBrowser(std::make_shared<BrowserLaunch>(address), done);
    } catch (const std::runtime_error& error) {
      CompleteLater(done, true, error.what());
    }
  }

 private:
  /// The file that a "file" address names, when it is one of the shipped pages.
  static std::optional<std::filesystem::path> ShippedPage(const std::string& url) {
    namespace fs = std::filesystem;
    // canonical() resolves links and ".." and fails for a path that does not exist, so the
    // comparison below is between real locations. Each call has its own error code, because a
    // success clears the one it is given and would hide the other's failure.
    const std::optional<fs::path> path = PathOfFileAddress(url);
    std::error_code error, folderError;
    const fs::path page = path ? fs::canonical(*path, error) : fs::path();
    const fs::path pages = fs::canonical(Resources::Folder() / "pages", folderError);
    if (!path || error || folderError || !fs::is_regular_file(page)) return std::nullopt;
    // Compares whole path components, and the page is accepted when those of the folder are used
    // up. With the folder /g/pages, /g/pages/a.html passes, while /g/pages2/a.html stops at
    // "pages2" and is refused; a comparison of the texts' beginnings would let it through.
    const auto [end, _] = std::mismatch(pages.begin(), pages.end(), page.begin(), page.end());
    if (end != pages.end()) return std::nullopt;
    return page;
  }

  // The opener is looked at once a frame, from the next one on, without waiting, until it ends.
  static void AwaitBrowser(std::shared_ptr<BrowserLaunch> launch, Completion done) {
    // Each call posts a single look, and a launch that still runs posts the next. The captured
    // pointer keeps the launch alive between frames, until an end state stops the chain.
    App::Post({kNoOwner, [launch, done] {
                 switch (launch->Poll()) {
                   case BrowserLaunch::State::Running: return AwaitBrowser(launch, done);
                   case BrowserLaunch::State::Opened: return done(std::nullopt);
                   case BrowserLaunch::State::Failed: return done(launch->Failure());
                 }
               }});
  }
};

}  // namespace

Faults& Faults::Current() {
  // The reference is bound at the first call, so a switch set by one caller is seen by the others.
  static Faults& faults = RunStatic<Faults>();
  return faults;
}

Browser& Browser::Current() {
  static Browser& browser = RunStatic<Browser>();
  return browser;
}

Sheets& Sheets::Current() {
  static Sheets& sheets = RunStatic<Sheets>();
  return sheets;
}

// `error` is ignored unless `fails` is set, so callers can pass the condition and its text
// together: false with "no network" ends without an error. The condition is the one at the time of
// the request, not of the next frame.
void CompleteLater(Completion done, bool fails, std::string error) {
  const std::optional<std::string> outcome = fails ? std::optional(std::move(error)) : std::nullopt;
  App::Post({kNoOwner, [done = std::move(done), outcome] { done(outcome); }});
}

std::unique_ptr<Consent> MakeConsent() { return std::make_unique<LocalConsent>(); }
std::unique_ptr<Store> MakeStore() { return std::make_unique<LocalStore>(); }
std::unique_ptr<Platform> MakePlatform() { return std::make_unique<LocalPlatform>(); }

}  // namespace services::local
