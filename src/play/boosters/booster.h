#pragma once

#include <memory>
#include <string>

#include "core/player/booster_types.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"

class Slot;
namespace Match3 {
class BoosterGuideView;
}

/// What a booster's button does. It sits on the button, and finds the parts of that by name.
class Booster : public Component {
 public:
  void SetBoosterType(Match3::BoosterType type);
  /// Sets the button up, once `guideView` is set.
  void ForceStart();
  void SetImage(Sprite sprite);
  Sprite Icon() const;
  void SetLocked();
  bool IsLocked() const { return locked; }
  int Count() const;
  /// Shows the count, or how to get more when none is left.
  void UpdateTextBoosterCount();
  /// While the guide is up the counts are hidden, and only one button answers.
  void SetInteractable(bool interactable);

  virtual void UseBooster(bool isTutorial) = 0;
  virtual void CancelBooster();
  /// Aims a selected booster at a cell, as a tap would.
  void SetForceTarget(int x, int y);

  Match3::BoosterType boosterType = Match3::BoosterType::Hammer;
  Ref<Match3::BoosterGuideView> guideView;
  std::shared_ptr<Material> disabledMaterial;
  std::string textName;   ///< A text key,
  std::string textGuide;  ///< and another.
  bool onSelect = false;  ///< It waits for its target.

 protected:
  /// The board rests, and the level is the player's to act on.
  static bool IsBoardReady();
  /// What the button shows in place of a count of 0.
  virtual Entity& OfferBadge() const { return *buttonBuy; }
  void ShowSelected(bool selected);
  void CompleteUseBooster();

  Ref<Entity> cost;
  Ref<Slot> tutorialForceTarget;

 private:
  void Caching();

  Ref<Button> button;
  Ref<Image> itemImage;
  Ref<Entity> buttonBuy;
  Ref<Entity> buttonNumberObj;
  Ref<Entity> selectEffect;
  Ref<Text> TextBoosterCount;
  bool locked = false;
};
