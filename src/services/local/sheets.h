#pragma once

#include <string>

#include "engine/base/action.h"

namespace services::local {

enum class AdKind { Interstitial, Rewarded, AppOpen };

/// The player's yes or no: consent given, purchase confirmed, ad watched to its end.
using Answer = engine::Action<bool>;

/// The screens on which the local services face the player. The boot scene provides them; one shows at a time.
class Sheets {
 public:
  static Sheets& Current();

  bool IsShowing() const { return showing; }

  /// False, with nothing shown, when the sheet is missing or another is up.
  template <class... Args>
  bool Present(const engine::Action<Answer, Args...>& sheet, Answer answer, std::type_identity_t<Args>... args) {
    if (!sheet || showing) return false;
    showing = true;
    sheet({engine::kNoOwner,
           [this, answer](bool yes) {
             showing = false;
             answer(yes);
           }},
          args...);
    return true;
  }

  engine::Action<Answer> consentForm;
  engine::Action<Answer, AdKind> houseAd;
  /// With the product's id, its title and its price.
  engine::Action<Answer, const std::string&, const std::string&, const std::string&> purchase;

 private:
  bool showing = false;
};

}  // namespace services::local
