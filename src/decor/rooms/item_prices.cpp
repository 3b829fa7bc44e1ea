/*
 * Replaces an item's listed price by rules that depend on its room and place. Early rooms get a
 * fixed ladder, later ones keep their coin price after levelling.
 */
#include "decor/rooms/item_prices.h"

#include "core/boot/remote_config.h"

namespace Decor {
namespace {

constexpr int kLastRoomWithFixedPrices = 5;
constexpr int kFirstPrice = 400;
constexpr int kPriceStep = 10;
constexpr int kSecondRoomGemItemPrice = 460;

int RoomBonus(int room) {
  if (!RemoteConfig::HighterPriceForDecorItems || room <= 3) return 0;
  if (room > 13) return 150;
  return room > 8 ? 100 : 50;
}

/// Draws very dear and very cheap coin prices towards the middle.
int Levelled(int coins, int room) {
  // The first step can feed the second: in room 6 with the bonus of 50, 1300 becomes 350 and then
  // 500, while 900 becomes 450 and stays.
  if (coins >= 900) coins += RoomBonus(room) - (coins >= 1300 ? 1000 : 500);
  if (coins < 450) coins += RoomBonus(room) + 100;
  return coins;
}

}  // namespace

Currency RewrittenPrice(Currency price, int itemIndex, int room) {
  using enum CurrencyType;
  if (price.type != Coin && price.type != Gem) return price;
  if (room == 1) return {Coin, kFirstPrice + (kPriceStep * itemIndex)};
  if (price.type == Gem) {
    return room == 2 && RemoteConfig::SecondRoomDisableGemsPrice ? Currency{Coin, kSecondRoomGemItemPrice} : price;
  }
  // The third item of room 4 has index 2 and costs 400 + 10 * 6 = 460.
  if (room <= kLastRoomWithFixedPrices) return {Coin, kFirstPrice + (kPriceStep * (itemIndex + room))};
  return {Coin, Levelled(price.value, room)};
}

}  // namespace Decor
