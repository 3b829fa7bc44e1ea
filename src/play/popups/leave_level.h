#pragma once

#include <string>

#include "core/prelude.h"

/// Loads a scene behind the loading screen. Just before the old one goes, the popups close and the music stops.
void LoadSceneInSilence(const std::string& sceneName, Action<> postLoadAction = {});

/// The same after an interstitial, if one is due. Whether that was shown is reported under the parameter `occasion`.
void LeaveLevelFor(const std::string& sceneName, const std::string& occasion);

/// Ends the goals' calls for attention on the board, if there is one.
void StopGoalAnimations();
