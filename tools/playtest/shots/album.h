#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "playtest/driver/driver.h"

/// The folder of pictures that `playtest shots` fills, and what was wrong in them.
class Album {
 public:
  Album(std::filesystem::path folder, Vec2 screenSize, std::string language);

  /// What a group makes its drivers with.
  DriverOptions Options() const { return {.screenSize = screenSize, .draw = true, .language = language}; }

  /// Saves what is on screen as `name`.png and checks every text that shows.
  void Take(Driver& driver, const std::string& name);
  /// Lets `seconds` of game time pass first.
  void TakeAfter(Driver& driver, double seconds, const std::string& name);
  /// `count` pictures, `name`_1 and on, `seconds` apart.
  void TakeSeries(Driver& driver, const std::string& name, int count, double seconds);

  int shots = 0;
  int overflows = 0;
  int tinyTexts = 0;
  int missingGlyphs = 0;

 private:
  void CheckTexts(const std::string& shot);

  std::filesystem::path folder;
  Vec2 screenSize;
  std::string language;
  std::set<std::string> reportedTexts;
};
