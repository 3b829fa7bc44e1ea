#pragma once

#include "core/prelude.h"

class CurrencyUIView;

namespace Decor {
class DirectUIView;
}

/// Adds the currency bar and the buttons of the offers and daily features to the home's canvas, and hands them to
/// `view`, which slides them in and out.
CurrencyUIView& AddHomeWidgets(Entity& hud, Decor::DirectUIView& view);
