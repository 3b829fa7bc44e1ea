#pragma once

#include <stdexcept>
#include <string>

/// Why a level cannot be built from its rows. `what()` names the level, the field and the reason.
class LevelError : public std::runtime_error {
 public:
  LevelError(int levelId, const std::string& fieldName, const std::string& why)
      : std::runtime_error("level " + std::to_string(levelId) + ", " + fieldName + ": " + why),
        level(levelId),
        field(fieldName),
        reason(why) {}

  int level;
  std::string field;
  std::string reason;
};
