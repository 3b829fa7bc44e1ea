#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/window_size.h"
#include "playtest/commands.h"
#include "playtest/shots/groups.h"

bool RunShots(const ShotsArguments& arguments) {
  // The software driver shares a frame out among threads, and then a blended pixel can come out one step apart from
  // one run to the next, though the frame was asked for alike. Drawn on one thread, two runs give equal pictures.
  setenv("LP_NUM_THREADS", "0", 0);
  std::vector<const ShotGroup*> groups = ShotGroup::All();
  std::ranges::sort(groups, {}, &ShotGroup::name);
  std::erase_if(groups, [&](const ShotGroup* group) { return group->name.find(arguments.only) == std::string::npos; });
  if (groups.empty())
    throw std::invalid_argument(fmt::format("no group of shots is named like \"{}\"", arguments.only));

  Album album(arguments.folder, ParseWindowSize(arguments.size), arguments.language);
  for (const ShotGroup* group : groups) Guarded(group->name.data(), [&] { group->shoot(album); });

  PrintLine({{"shots", album.shots},
             {"overflows", album.overflows},
             {"tiny_texts", album.tinyTexts},
             {"missing_glyphs", album.missingGlyphs},
             {"errors", Failures::Count()}});
  return album.overflows == 0 && album.tinyTexts == 0 && album.missingGlyphs == 0 && Failures::Count() == 0;
}
