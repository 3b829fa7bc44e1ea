#pragma once

#include <array>

#include "core/popup/popup_base.h"
#include "core/text/language_type.h"

class LocalizationText;

class PopupLanguage : public Popup::AnimatedPopup {
 public:
  /// The choice lasts for this run.
  void SelectLanguage(LanguageType language);
};

class PopupQuitGame : public Popup::PopupBase {
 public:
  void QuitButtonPress() { App::Quit(); }
  void ResumeButtonPress() { CloseInternal(); }

  void Show() override { ScaleIn(); }
  void Close(bool forceDestroying) override;
};

class PopupRating : public Popup::PopupBase {
 public:
  void Rate5Stars();
  /// Records nothing, so the player may be asked again.
  void Rate14Stars() { CloseNow(); }

  void Show() override { ScaleIn(); }
};

/// Tells a player who is short of coins that levels pay them.
class PopupRequireChallenge : public Popup::AnimatedPopup {
 public:
  void GetMoreChallenges();
};

/// One rule of the board in a picture and a sentence. Closing it raises `AcceptEvent`.
class PopupLiteTutorial : public Popup::PopupBase {
 public:
  static constexpr std::size_t kPageCount = 8;

  PopupLiteTutorial() { canClose = true; }
  void SetData(std::size_t tutorialIndex);

  void Close(bool forceDestroying) override;

  std::array<Ref<Entity>, kPageCount> ObjTutorailGroups;
  Ref<LocalizationText> TextTutorialDesc;
};
