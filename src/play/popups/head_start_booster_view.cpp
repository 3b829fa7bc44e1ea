/*
 * Switches the parts of one booster entry between its locked, owned, unowned and selected looks.
 */
#include "play/popups/head_start_booster_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Nothing in this class undoes this: `available` stays false and the padlock stays visible.
void HeadStartBoosterView::Disable(const std::shared_ptr<Material>& material) {
  available = false;
  slotImage->material = iconImage->material = material;
  for (Entity* part : {countBgImage, tickButton, price}) part->SetActive(false);
  padlock->SetActive(true);
}

void HeadStartBoosterView::SetCount(int count) {
  countText->SetText(std::to_string(count));
  countBgImage->SetActive(count > 0);
  price->SetActive(count <= 0);
  tickButton->SetActive(false);
}

void HeadStartBoosterView::SetSelected(bool flag) {
  countBgImage->SetActive(!flag);
  tickButton->SetActive(flag);
}
