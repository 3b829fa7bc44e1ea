#pragma once

namespace services::local {

/// Switches that make the local services fail as real ones do. All are off in the game; tests turn them on.
struct Faults {
  static Faults& Current();

  bool noNetwork = false;  ///< Everything that would need one fails.
  bool adStartFails = false;
  bool noAdFill = false;
  bool adDisplayFails = false;
  bool consentFormFails = false;
  bool remoteDependenciesMissing = false;
  bool purchaseFails = false;  ///< After the player has confirmed.
  bool noBrowser = false;      ///< The system has nothing to open a page with.
};

}  // namespace services::local
