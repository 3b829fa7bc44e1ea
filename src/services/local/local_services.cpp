#include "services/local/local_services.h"

#include "engine/app/app.h"
#include "engine/app/key_value_store.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/platform/system.h"
#include "services/local/faults.h"
#include "services/local/sheets.h"

using namespace engine;

namespace services::local {
namespace {

class LocalConsent : public Consent {
 public:
  void Reset() override { KeyValueStore::DeleteKey(kConsentKey); }

  void UpdateInformation(Completion done) override { CompleteLater(done, Faults::Current().noNetwork, "no network"); }

  void ShowFormIfRequired(Completion dismissed) override {
    if (KeyValueStore::HasKey(kConsentKey)) return CompleteLater(dismissed);
    const Answer remember = {kNoOwner, [dismissed](bool granted) {
                               KeyValueStore::SetInt(kConsentKey, granted ? 1 : 0);
                               dismissed(std::nullopt);
                             }};
    Sheets& sheets = Sheets::Current();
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
    return fmt::format("${:.2f}", product->second.priceUsd);
  }

  void Purchase(const std::string& productId, Action<PurchaseResult> done) override {
    Sheets& sheets = Sheets::Current();
    if (sheets.IsShowing()) return;
    const Answer settle = {kNoOwner, [done](bool confirmed) {
                             if (!confirmed) return done(PurchaseResult::Cancelled);
                             done(Faults::Current().purchaseFails ? PurchaseResult::Failed : PurchaseResult::Bought);
                           }};
    const std::optional<std::string> price = LocalizedPrice(productId);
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

  void OpenUrl(const std::string& url) override {
    if (!url.starts_with("https://")) {
      Log::Warning("\"{}\" is not opened: it is not an https address", url);
    } else if (!OpenInBrowser(url)) {
      Log::Warning("The browser could not open {}", url);
    }
  }
};

}  // namespace

Faults& Faults::Current() {
  static Faults& faults = RunStatic<Faults>();
  return faults;
}

Sheets& Sheets::Current() {
  static Sheets& sheets = RunStatic<Sheets>();
  return sheets;
}

void CompleteLater(Completion done, bool fails, std::string error) {
  const std::optional<std::string> outcome = fails ? std::optional(std::move(error)) : std::nullopt;
  App::Post({kNoOwner, [done = std::move(done), outcome] { done(outcome); }});
}

std::unique_ptr<Consent> MakeConsent() { return std::make_unique<LocalConsent>(); }
std::unique_ptr<Store> MakeStore() { return std::make_unique<LocalStore>(); }
std::unique_ptr<Platform> MakePlatform() { return std::make_unique<LocalPlatform>(); }

}  // namespace services::local
