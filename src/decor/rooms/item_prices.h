#pragma once

#include "core/player/currency.h"

namespace Decor {

/// What an item really costs, given the price in its room's file, its place in the room and the room's number.
Currency RewrittenPrice(Currency price, int itemIndex, int room);

}  // namespace Decor
