#pragma once

#include "core/prelude.h"
#include "services/local/sheets.h"

/// The game's own full-screen ad, with a short countdown. Only a rewarded one can be closed before that ends.
/// `number` picks what it advertises.
void BuildHouseAd(Entity& root, services::local::Answer answer, services::local::AdKind kind, int number);
