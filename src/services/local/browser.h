#pragma once

#include <string>
#include <vector>

namespace services::local {

/// Where the local platform sends the addresses that it opens.
struct Browser {
  static Browser& Current();

  /// In the game the system's browser opens them. A driver of the game turns this off, so that its runs open no
  /// windows, and reads them from `opened`.
  bool launches = true;
  std::vector<std::string> opened;
};

}  // namespace services::local
