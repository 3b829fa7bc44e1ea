/*
 * Runs the consent steps at start-up and then releases the services that wait for them. `Start`
 * asks for an information update, which leads to the form, and each outcome ends in `Finish`. That
 * raises `OnConsentFlowFinished`, which `AnalyticsInit` and `RemoteConfig` listen to, and then
 * starts the ads. The cloud services start on their own in `Awake` and report through their own
 * event.
 */
#include "core/boot/consent_flow.h"

#include "core/ads/advertisement_manager.h"
#include "core/boot/game_hub.h"
#include "services/services.h"

using Outcome = std::optional<std::string>;

Event<>& ConsentFlow::OnConsentFlowFinished = RunStatic<Event<>>();
Event<>& CloudServicesInit::OnInitialized = RunStatic<Event<>>();

void ConsentFlow::Start() {
  if (GdprTestMode) services::Get().consent->Reset();

  // These have no owner: the flow must end even if the player has left the start screen by then.
  const services::Completion formDismissed = {kNoOwner, [](const Outcome& error) {
                                                if (error) Log::Error("The consent form failed: {}", *error);
                                                Finish();
                                              }};
  // Holds a copy of `formDismissed`, as it may run after `Start` has returned. Exactly one path is
  // taken: the form, whose dismissal calls `Finish`, or `Finish` directly after a failed update.
  const auto updated = [formDismissed](const Outcome& error) {
    if (!error) return services::Get().consent->ShowFormIfRequired(formDismissed);
    Log::Error("The consent information was not updated: {}", *error);
    Finish();
  };
  services::Get().consent->UpdateInformation({kNoOwner, updated});
}

void ConsentFlow::Finish() {
  Log::Debug("CheckIDFAStatus");
  Log::Info("Consent Flow Finished. Initializing Game...");
  OnConsentFlowFinished();
  // Comes after the event, so the listeners are called before the ads start. The hub's `Ads` must
  // be set by then.
  GameHub::Instance().Ads->InitAds();
}

void AnalyticsInit::Init() {
  ConsentFlow::OnConsentFlowFinished.Add(this, [] {
    services::Get().designAnalytics->Initialize();
    Log::Debug("The second analytics service has started");
  });
}

void CloudServicesInit::Awake() {
  const auto started = [](const Outcome& error) {
    if (error) return Log::Error("The cloud services did not start: {}", *error);
    Log::Debug("The cloud services have started");
    // Set before the event is raised, so that a listener which checks the flag finds it true.
    // After an error the flag stays false and the event is not raised.
    IsInitialized = true;
    OnInitialized();
  };
  services::Get().platform->StartCloudServices(environment, {kNoOwner, started});
}
