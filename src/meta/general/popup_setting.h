#pragma once

#include <memory>
#include <string_view>

#include "core/popup/popup_base.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"

/// Music, sound and language, and the way out: of the level inside one, of the game elsewhere.
class PopupSetting : public Popup::AnimatedPopup {
 public:
  /// Off, a switch turns grey as well as struck out, so that the two states never read alike.
  struct Switch {
    Ref<Entity> button;
    Ref<Image> icon;
    Sprite enabledSprite;
    Sprite disabledSprite;
    Ref<Image> face;
    std::shared_ptr<Material> disabledLook;
  };

  void ToggleMusic();
  void ToggleSFX();
  void Replay();
  void LanguageButtonPress();
  void ContactButtonPress();
  void AboutButtonPress();
  void QuitGame() { App::Quit(); }
  /// For developers: "coin_500", "gem_-20" or "level_12". Anything else is ignored.
  static void ApplyCheating(std::string_view command);

  void OnEnable() override;
  void Show() override;

  Switch music;
  Switch sfx;
  Ref<Entity> replayButton;
  Ref<Entity> quitButton;

 private:
  void ShowSwitches() const;
};
