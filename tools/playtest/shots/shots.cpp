#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/window_size.h"
#include "playtest/commands.h"
#include "playtest/shots/groups.h"

bool RunShots(const ShotsArguments& arguments) {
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
