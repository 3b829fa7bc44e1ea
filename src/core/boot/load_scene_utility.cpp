/*
 * Gives the rest of the game free functions for changing scenes, which forward to the one
 * `LoadSceneManager`. The two queries work before that manager exists; the loading functions need
 * it to be there.
 */
#include "core/boot/load_scene_utility.h"

#include "core/boot/loading_screen_controller.h"
#include "core/popup/popup_system.h"

namespace LoadSceneUtility {

void LoadScene(const std::string& sceneName, Action<> preLoadAction, Action<> postLoadAction) {
  LoadSceneManager::instance->LoadScene(sceneName, std::move(preLoadAction), std::move(postLoadAction));
}

void LoadSceneClosingPopups(const std::string& sceneName, Action<> postLoadAction) {
  // Closing the popups is the pre-load action, so they stay open until the loading screen has come
  // up over them.
  LoadScene(sceneName, {kNoOwner, [] { Popup::PopupSystem::Instance().CloseAllPopupsImmediately(); }},
            std::move(postLoadAction));
}

// Takes the scene that is active now, which can differ from `CurrentSceneName` while a requested
// one is still waiting.
void ReloadCurrentScene() { LoadScene(Scenes::ActiveName()); }

std::string CurrentSceneName() {
  return LoadSceneManager::instance ? LoadSceneManager::instance->currentSceneName : "";
}

bool IsLoading() {
  return LoadSceneManager::instance && LoadSceneManager::instance->loadingScreenController->entity.ActiveSelf();
}

}  // namespace LoadSceneUtility
