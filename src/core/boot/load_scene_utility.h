#pragma once

#include <string>

#include "core/prelude.h"

/// Changes scenes behind the loading screen.
namespace LoadSceneUtility {

constexpr const char* HomeDesignSceneName = "HomeDesignScene";
constexpr const char* Match3SceneName = "Match3Scene";

/// `preLoadAction` runs just before the old scene goes, `postLoadAction` as the loading screen lifts. Both usually
/// outlive the caller, so give them `kNoOwner` and let them capture values.
void LoadScene(const std::string& sceneName, Action<> preLoadAction = {}, Action<> postLoadAction = {});
/// The same, closing every popup just before the old scene goes.
void LoadSceneClosingPopups(const std::string& sceneName, Action<> postLoadAction = {});
void ReloadCurrentScene();

/// The scene last asked for; empty on the start screen.
std::string CurrentSceneName();
/// The loading screen is up.
bool IsLoading();

}  // namespace LoadSceneUtility
