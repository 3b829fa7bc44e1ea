#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scenes/popups/popup_templates.h"

namespace {

// An opened popup's object bears the name of its type, which the logs, the journeys and the tests go by. A layout whose
// type has no row in the names would open as "None", the name of no popup.
TEST(PopupNames, EveryPopupWithALayoutHasANameOfItsOwn) {
  std::map<std::string, int> owners;
  for (const auto& [type, layout] : PopupTemplates()) {
    const std::string name = NameOf(type);
    EXPECT_NE(name, "None") << "PopupType " << static_cast<int>(type)
                            << " has a layout in src/scenes/popups/ but no name in kNames of "
                               "src/core/popup/popup_type.cpp";
    const auto [owner, isFirst] = owners.emplace(name, static_cast<int>(type));
    EXPECT_TRUE(isFirst || name == "None") << "PopupType " << static_cast<int>(type) << " and " << owner->second
                                           << " are both named " << name << " in src/core/popup/popup_type.cpp";
  }
}

// A popup is laid out by its row in PopupTemplates(). Without one, opening it only reports that it has no template,
// and only where something opens it.
TEST(PopupNames, EveryNamedPopupHasALayout) {
  const std::map<PopupType, Template> layouts = PopupTemplates();
  for (const PopupType type : NamedPopupTypes()) {
    // The toast stands on the popup layer by itself and is never opened.
    if (type == PopupType::PopupLiteMessage) continue;
    EXPECT_TRUE(layouts.contains(type)) << NameOf(type) << " has a name in src/core/popup/popup_type.cpp but no row in "
                                        << "src/scenes/popups/popup_templates.cpp";
  }
}

}  // namespace
