/*
 * Fills one picker button with a variant's picture and, where there is something to pay, its price
 * tag.
 */
#include "decor/design/variant_element_ui_view.h"

#include "core/boot/game_hub.h"
#include "core/util/utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void VariantElementUIView::Setup(Sprite picture, const std::optional<Currency>& cost) const {
  const Currency price = cost.value_or(Currency{CurrencyType::None});
  // A Star price is treated like no price at all, and the tag stays hidden.
  const bool priced = price.type != CurrencyType::None && price.type != CurrencyType::Star;
  costTag->SetActive(priced);
  if (priced) {
    currencyImage->sprite = GameHub::Instance().currencyDataTable->GetCurrencySprite(price.type);
    costText->SetText(Utils::GetCurrencyNumberString(price.value));
    // An ad shows its icon alone, as does a price of zero.
    costText->entity.SetActive(price.type != CurrencyType::Ads && price.value > 0);
  }

  constexpr double kShareOfButton = 0.85;
  image->sprite = picture;
  image->color = kWhite;
  image->preserveAspect = true;
  image->entity.SetSize(button->entity.Size() * kShareOfButton);
}
