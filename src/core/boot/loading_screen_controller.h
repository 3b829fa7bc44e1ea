#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/prelude.h"

/// The screen behind which scenes change: a bar and a tip. It is inactive between loads.
class LoadingScreenController : public Component {
 public:
  /// A load that is asked for during another follows it, unless it is for the scene that is about to load anyway.
  void StartAnimating(const std::string& sceneName, Action<> preLoadAction, Action<> postLoadAction);

  Ref<CanvasGroup> group;
  Ref<Text> textLoading;
  Ref<Image> fillImg;
  std::vector<Ref<Entity>> tipPack;  ///< One shows for each load, in turn.

 private:
  struct Request {
    std::string sceneName;
    Action<> preLoadAction;
    Action<> postLoadAction;
  };

  Routine ServeRequests();
  Routine Load();
  void ShowNextTip();
  void Fill(double speed);

  std::deque<Request> waiting;  ///< Until their scene begins to load.
  std::size_t showCount = 0;
};

/// Knows which scene was last asked for, and owns the loading screen. It lives for the whole run.
class LoadSceneManager : public Component {
 public:
  void LoadScene(const std::string& sceneName, Action<> preLoadAction, Action<> postLoadAction);
  void Awake() override;

  static inline Ref<LoadSceneManager> instance;

  std::string currentSceneName;
  Ref<LoadingScreenController> loadingScreenController;
};
