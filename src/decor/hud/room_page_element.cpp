/*
 * Draws one room's entry either as locked, with a lock and the grey material, or as open, with its
 * count of bought items.
 */
#include "decor/hud/room_page_element.h"

#include "engine/ui/text.h"

namespace Decor {

void RoomPageElement::SetRoomSprite(Sprite picture) const { roomImage->sprite = picture; }

void RoomPageElement::SetUnLocked(int bought, int total) const {
  ShowLock(false);
  unlockCountText->SetText(fmt::format("{}/{}", bought, total));
}

void RoomPageElement::ShowLock(bool locked) const {
  lockImage->entity.SetActive(locked);
  unlockCountText->entity.Parent()->SetActive(!locked);
  roomImage->material = circleImage->material = locked ? graymaterial : nullptr;
}

}  // namespace Decor
