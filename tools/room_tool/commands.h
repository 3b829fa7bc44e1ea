#pragma once

#include <filesystem>
#include <string>

// Each command throws with the reason when it cannot do its work.
namespace room_tool {

struct Arguments {
  std::filesystem::path dataFolder = "build/room-data";
  std::string room;
  std::filesystem::path output;
  int variant = 0;
  bool changeCosts = false;
  bool bundles = false;
  int bundleCount = 3;
  bool hideIcons = false;
};

void Pack(const Arguments& arguments);
void SavePictures(const Arguments& arguments);
void Clone(const Arguments& arguments);
void ShowRooms(const Arguments& arguments);
void ShowMatchItems(const Arguments& arguments);

}  // namespace room_tool
