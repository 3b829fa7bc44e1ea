#pragma once

namespace Decor {

/// On coming home from a level: opens the offer or the daily feature that is due, if one is.
void HandleStartPopups();

}  // namespace Decor
