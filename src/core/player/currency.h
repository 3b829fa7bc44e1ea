#pragma once

#include <vector>

#include "engine/draw/sprite.h"

enum class CurrencyType { None = 0, Coin = 125, Gem = 256, Star = 312, Ads = 543 };

/// A price or an amount of one kind.
struct Currency {
  bool operator==(const Currency&) const = default;

  CurrencyType type = CurrencyType::Coin;
  int value = 0;
};

class CurrencyDataTable {
 public:
  struct CurrencyInfo {
    CurrencyType type = CurrencyType::None;
    engine::Sprite sprite;
  };

  /// No picture for a type that is not listed.
  engine::Sprite GetCurrencySprite(CurrencyType type) const {
    for (const CurrencyInfo& info : data) {
      if (info.type == type) return info.sprite;
    }
    return {};
  }

  std::vector<CurrencyInfo> data;
};
