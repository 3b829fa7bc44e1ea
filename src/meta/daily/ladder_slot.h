#pragma once

#include "core/prelude.h"

/// One step of a ladder of gifts, which lies behind the player, is the one on offer, or is still to come.
class LadderSlot : public Component {
 public:
  void ShowStep(int own, int current) {
    claimedObject->SetActive(own < current);
    selectImage->SetActive(own == current);
    if (comingsoonText) comingsoonText->SetActive(own > current);
  }

  Ref<Entity> claimedObject;
  Ref<Entity> selectImage;
  Ref<Entity> comingsoonText;  ///< Optional.
};
