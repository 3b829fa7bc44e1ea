/*
 * Fills a new table that leads from goal codes to pictures. Codes of coloured pieces are put
 * together from kHues and kSkins, and the others come from kGoalIcons, where several codes may
 * share a picture.
 */
#include "scenes/level/templates/goal_icons.h"

#include "play/hud/collect_icon_table.h"
#include "scenes/level/templates/kit/style.h"

namespace looks {
namespace {

struct GoalIcon {
  const char* picture;
  // Unused places stay empty and are skipped when the table is filled. The goals/number row uses
  // all eight, so a ninth code needs a larger array.
  std::array<std::string_view, 8> codes;
};

constexpr auto kGoalIcons = std::to_array<GoalIcon>({
    {"goals/trowel", {"RB"}},
    {"goals/blueprint", {"N0D"}},
    {"goals/tile", {"B", "B1", "B2"}},
    {"goals/pigeon", {"O4"}},
    {"goals/flower", {"O5"}},
    {"goals/crate", {"O2", "O2.1", "O2.2", "O2.3"}},
    {"goals/lock", {"O1"}},
    {"goals/paint", {"J"}},
    {"goals/chameleon", {"N0R"}},
    {"goals/safe", {"O6"}},
    {"goals/magpie", {"O7"}},
    {"goals/bomb", {"N0B"}},
    {"goals/line_h", {"N0H"}},
    {"goals/line_v", {"N0V"}},
    {"goals/saw", {"N0L"}},
    {"goals/rainbow", {"N0W"}},
    {"goals/wrench", {"O8"}},
    {"goals/goblet", {"O8.1"}},
    {"goals/watch", {"O8.2"}},
    {"goals/key", {"O8.3"}},
    {"goals/duck", {"N0O"}},
    {"goals/toolbox", {"N0P"}},
    {"goals/bottles", {"O11", "O11.1", "O11.2", "O11.3", "O11.4", "O11.5", "O11.6"}},
    {"goals/number", {"O13", "O13.0", "O13.1", "O13.2", "O13.3", "O13.4", "O13.5", "O13.6"}},
});

}  // namespace

std::shared_ptr<CollectIconTable> MakeCollectIconTable() {
  auto table = std::make_shared<CollectIconTable>();
  for (const Hue& hue : kHues) {
    const std::string code = fmt::format("N{}", hue.id + 1);
    // The bare code shows the first skin, and each skin also has a code of its own: hue 0 gives
    // "N1" and then "N1_" with the skin's name.
    table->Add(code, hue.In(kSkins.front()));
    for (const std::string_view skin : kSkins) table->Add(fmt::format("{}_{}", code, skin), hue.In(skin));
  }
  for (const auto& [picture, codes] : kGoalIcons) {
    for (const std::string_view code : codes) {
      if (!code.empty()) table->Add(std::string(code), picture);
    }
  }
  return table;
}

}  // namespace looks
