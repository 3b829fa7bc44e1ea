/*
 * Queues scene requests and serves them one at a time behind the loading screen.
 * `LoadSceneManager` notes the scene's name and passes the request to `StartAnimating`, which
 * wakes the screen if it is inactive. `ServeRequests` then runs `Load` until the queue is empty
 * and switches the screen off. The active state of the entity thus doubles as the sign that the
 * routine is running.
 */
#include "core/boot/loading_screen_controller.h"

#include "core/audio/audio_manager.h"
#include "core/player/serialize_event_handler.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace {

constexpr double kFillSpeed = 1.4;
constexpr double kFillSpeedWhileLoading = 1;
constexpr double kTextFadeSeconds = 0.35;
constexpr double kLingerSeconds = 0.4;
constexpr double kScreenFadeSeconds = 0.2;

}  // namespace

void LoadingScreenController::StartAnimating(const std::string& sceneName, Action<> preLoadAction,
                                             Action<> postLoadAction) {
  // Compares with the last waiting request only, and drops a repeat along with its actions. With A
  // waiting, another A is dropped; with A and B waiting, A is queued again.
  if (!waiting.empty() && waiting.back().sceneName == sceneName) return;
  waiting.push_back({sceneName, std::move(preLoadAction), std::move(postLoadAction)});
  // An active screen means that `ServeRequests` is already running and will reach the new request
  // in its loop; a second routine would load alongside it.
  if (entity.ActiveSelf()) return;
  entity.SetActive(true);
  StartRoutine(ServeRequests());
}

Routine LoadingScreenController::ServeRequests() {
  group->alpha = 0;
  while (!waiting.empty()) co_await Load();
  entity.SetActive(false);
}

Routine LoadingScreenController::Load() {
  AudioManager::Play_SFX(AudioClipId::LoadingPaper);
  ShowNextTip();
  textLoading->color = kWhite;
  fillImg->fillAmount = 0;
  tween::Kill(*group);
  tween::Fade(*group, 1, kScreenFadeSeconds);
  // Filling to half at 1.4 per second takes about 0.36 seconds, longer than the 0.2 second
  // fade-in, so the screen covers the old scene before it goes.
  while (fillImg->fillAmount < 0.5) {
    Fill(kFillSpeed);
    co_await NextFrame();
  }

  // Whatever fails here, the screen must lift again.
  const Request request = waiting.front();
  Guarded("the action before a scene load", request.preLoadAction);
  // Popped after the pre-load action, so a request for the same scene made by that action still
  // counts as a repeat. `request` is a copy and outlives the pop.
  waiting.pop_front();
  Guarded("saving before a scene load", SerializeEventHandler::SaveData);
  Guarded("loading a scene", [&] { Scenes::Load(request.sceneName); });
  // Waits for both the scene and the bar: a quick load still lets the bar fill up, and a slow one
  // holds it at 1.
  while (Scenes::IsLoading() || fillImg->fillAmount < 1) {
    Fill(Scenes::IsLoading() ? kFillSpeedWhileLoading : kFillSpeed);
    co_await NextFrame();
  }

  tween::Fade(*textLoading, 0, kTextFadeSeconds);
  // The fade waits 0.2 seconds and lasts 0.2, so it ends with the 0.4 second linger. With another
  // request waiting, the screen stays up.
  if (waiting.empty()) tween::Fade(*group, 0, kScreenFadeSeconds).SetDelay(kLingerSeconds - kScreenFadeSeconds);
  co_await Seconds(kLingerSeconds);
  // The screen's entity is still active here, so a scene requested by this action joins the queue
  // and is served by the same routine.
  Guarded("the action after a scene load", request.postLoadAction);
}

void LoadingScreenController::ShowNextTip() {
  for (std::size_t index = 0; index < tipPack.size(); ++index) {
    // With three tips and a count of 4, the tip at index 1 shows and the others hide. An empty
    // pack skips the loop, so there is no division by zero.
    tipPack[index]->SetActive(index == showCount % tipPack.size());
  }
  ++showCount;
}

void LoadingScreenController::Fill(double speed) {
  fillImg->fillAmount = Clamp01(fillImg->fillAmount + speed * Time::Delta());
}

void LoadSceneManager::Awake() {
  instance = this;
  entity.KeepAcrossScenes();
}

void LoadSceneManager::LoadScene(const std::string& sceneName, Action<> preLoadAction, Action<> postLoadAction) {
  Log::Info("Loading scene {}", sceneName);
  currentSceneName = sceneName;
  loadingScreenController->StartAnimating(sceneName, std::move(preLoadAction), std::move(postLoadAction));
}
