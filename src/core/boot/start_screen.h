#pragma once

#include "core/prelude.h"
#include "engine/input/pointer.h"

/// The start screen's buttons. When it starts, it also sets the sounds up for the whole run.
class GameStartController : public Component {
 public:
  void Play();
  static void OpenPolicy();
  static void LoginFb();
  static void HackCoin();
  static void HackGem();

  void Start() override;

 private:
  bool hasPlayed = false;
};

/// The window in which the player accepts the terms of use.
class TermsWindow : public Component {
 public:
  void ShowWindow() { window->SetActive(true); }
  void AcceptButtonClick();

  void Awake() override { window->SetActive(false); }
  void Start() override;

  static inline bool& isAccepted = RunStatic(false);  ///< As it was stored when the game started.

  Ref<Entity> window;
};

/// Opens the page of a tapped link, "terms_link" or "privacy_link", in the text beside it.
class LinkOpener : public PointerTarget {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// Goes to the home scene by itself after a while, without the game start step.
class Loader : public Component {
 public:
  void Update() override;

  double timeJump = 4;
  Ref<Image> slider;
};
