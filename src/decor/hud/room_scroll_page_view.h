#pragma once

#include <vector>

#include "core/prelude.h"

class LocalizationText;
namespace engine {
class PagedList;
}

namespace Decor {

class RoomPageElement;

/// The room page: every room of the home side by side, from which an unlocked one is entered.
class RoomScrollPageView : public Component {
 public:
  void OnSelectionPageChanged(int page);
  void OnRoomPressed(int index);
  static void Exit();
  /// Nothing for an index outside the pages, of which there are none until the view is first shown.
  Ref<RoomPageElement> GetRoomPageElement(int index) const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  double maxScale = 1;
  double minScale = 0.85;
  double distanceToMinScale = 100;
  Ref<LocalizationText> roomNameText;
  Ref<LocalizationText> descriptionText;
  Ref<Button> enterButton;
  Ref<Button> exitButton;
  Ref<PagedList> scroll;
  Ref<Entity> pagesParent;  ///< The scroll's content.
  Template sampleRoomPage;  ///< Makes a page with a `RoomPageElement` in it.
  std::vector<Ref<ParticleSystem>> particleSystems;
  Ref<Image> lightImage;  ///< Lit behind a room that can be entered.

 private:
  void Enter() const;

  std::vector<Ref<RoomPageElement>> roomPages;
  int selectedRoomId = 0;
  double targetAlpha = 0;
  double currentAlpha = 0;
};

}  // namespace Decor
