#include "scenes/popups/popup_templates.h"

std::map<PopupType, Template> PopupTemplates() {
  std::map<PopupType, Template> templates;

  // Around a level.

  // Shops, offers and daily features.

  // Settings and other general popups.

  return templates;
}
