#pragma once

#include <map>

#include "core/popup/popup_type.h"
#include "core/prelude.h"

/// The layout of each popup. It is given an object that fills the canvas, and adds its `Popup::PopupBase` to that.
std::map<PopupType, Template> PopupTemplates();
