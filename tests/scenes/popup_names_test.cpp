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

}  // namespace
