#pragma once

#include <optional>

#include "core/player/currency.h"
#include "core/prelude.h"

/// One button of the variant picker.
class VariantElementUIView : public Component {
 public:
  /// A variant that is free or paid for has no cost.
  void Setup(Sprite picture, const std::optional<Currency>& cost) const;

  Ref<Button> button;
  Ref<Image> image;
  Ref<Entity> costTag;  ///< Holds the two below.
  Ref<Image> currencyImage;
  Ref<Text> costText;
};
