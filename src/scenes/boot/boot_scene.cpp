/*
 * Puts the boot scene together by giving each service a child of the root and adding its
 * components there. The larger parts are left to builders, which fill the child that they are
 * handed. BuildBootScene sets the order: texts first, then the hub with its tables, the overlays
 * and service sheets, and last the start screen.
 */
#include "scenes/boot/boot_scene.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/audio_manager.h"
#include "core/boot/consent_flow.h"
#include "core/boot/game_hub.h"
#include "core/boot/remote_config.h"
#include "core/player/record_notices.h"
#include "core/player/serialize_event_handler.h"
#include "core/text/custom_localization.h"
#include "engine/audio/audio_source.h"
#include "services/settings.h"

namespace {

void BuildHub(Entity& object) {
  auto& hub = object.Add<GameHub>();
  FillHubTables(hub);

  auto& ads = object.Add<AdvertisementManager>();
  ads.MediationAppKey = services::Setting("mediation_app_key");
  ads.InterstitialAdUnitId = services::Setting("interstitial_ad_unit_id");
  ads.RewardedAdUnitId = services::Setting("rewarded_ad_unit_id");
  ads.AppOpenAdId = services::Setting("app_open_ad_id");
  hub.Ads = ads;
}

void BuildAudio(Entity& object) {
  auto& audio = object.Add<AudioManager>();
  audio.audioClipTable = ShippedAudioClips();
  // Effects and music have a source each on the same object, so that setting `loop` for the music
  // leaves the effects alone.
  audio.effectsSource = object.Add<AudioSource>();
  audio.musicSource = object.Add<AudioSource>();
  audio.musicSource->loop = true;
}

}  // namespace

void BuildBootScene(Entity& root) {
  CustomLocalization::Load();

  BuildHub(root.AddChild("GameHub"));
  root.AddChild("RemoteConfig").Add<RemoteConfig>();
  root.AddChild("AnalyticsInit").Add<AnalyticsInit>();
  root.AddChild("AppEventManager").Add<AppEventManager>();
  root.AddChild("SerializeEventHandler").Add<SerializeEventHandler>().entity.Add<RecordNotices>();
  BuildAudio(root.AddChild("AudioManager"));
  BuildPopupLayer(root.AddChild("PopupSystem"));
  BuildTutorialOverlay(root.AddChild("TutorialManager"));
  BuildLoadingScreen(root.AddChild("LoadSceneManager"));
  BuildServiceSheets(root.AddChild("ServiceSheets"));

  // These two come after BuildServiceSheets, which has registered the opener of the consent form
  // by now, so it is there however early they may ask for it.
  root.AddChild("CloudServicesInit").Add<CloudServicesInit>();
  root.AddChild("ConsentFlow").Add<ConsentFlow>();
  BuildStartScreen(root.AddChild("StartScreen"));
}
