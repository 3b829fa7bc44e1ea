/*
 * Builds the pieces that the level popups share: goal rows, the foot buttons' places, a gem
 * balance, a rising character and arched lettering. The `Add` functions hang their objects on the
 * entity they are given and return what the caller still has to store or fill. `AddGoalBox` wraps
 * `AddGoals`, which hands `BuildGoal` to the list as its sample instead of calling it, so the row
 * starts without goals. `AddLettering` splits a localized word into characters and places them in
 * two passes.
 */
#include "scenes/popups/level/parts.h"

#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "engine/draw/renderer.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout_row.h"
#include "play/hud/collect_block_view.h"
#include "play/popups/goal_list.h"

namespace level_popups {
namespace {

constexpr Vec2 kGoalSize{100, 84};

/// Written as the currency bar and the shops write it.
class GemBalanceLabel : public Component {
 public:
  // Both methods read the balance afresh, so a changed `gemCount` shows without anyone telling the
  // label. The component has to sit on the entity that holds the `Text`.
  void OnEnable() override { Update(); }
  void Update() override { entity.Get<Text>()->SetText(Utils::GetCurrencyNumberString(PlayerData::current->gemCount)); }
};

void BuildGoal(Entity& goal) {
  goal.SetSize(kGoalSize);
  auto& view = goal.Add<CollectBlockPlayView>();
  view.targetImage = ui::AddIcon(goal, "icon", {}, {-6, 5}, 64);
  view.targetCountText = ui::AddText(goal, "count", "", ui::OutlinedStyle(27), {{21, -23}, {60, 36}});
  view.check = ui::AddIcon(goal, "check", "ui/tick", {22, -20}, 38).entity;
  view.pulseGrowth = 1.2;
}

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character. "é" is C3 A9: C3 & C0 gives C0
    // and opens an entry, A9 & C0 gives 80 and joins it. A continuation byte at the very start
    // still opens an entry, because `back()` needs one.
    const bool continues = (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
    if (!continues || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace

GoalList& AddGoals(Entity& parent, Vec2 at) {
  Entity& row = parent.AddChild("goals", {.at = at});
  row.Add<LayoutRow>(4);
  auto& goals = row.Add<GoalList>();
  goals.GoalSample = BuildGoal;
  return goals;
}

GoalList& AddGoalBox(Entity& parent, const std::string& captionKey, Vec2 at, double width) {
  Entity& box = ui::AddInset(parent, "goal_box", {at, {width, kGoalSize.y + 10}}).entity;
  ui::AddText(box, "caption", ui::Localized(captionKey), ui::CaptionStyle(20),
              {.at = {0, 15}, .size = {width, 26}, .anchor = anchor::kTop});
  return AddGoals(box, {});
}

// The middles lie 228 apart and each button is 214 wide, which leaves a gap of 14 between the two.
Placement FootButton(double side) { return {{side * 114, -152}, {214, 70}}; }

Entity& AddGemBalance(Entity& panel) {
  const Placement foot{.at = {0, 8}, .size = {124, 36}, .anchor = anchor::kBottom};
  const ui::Indicator balance = ui::AddPill(panel, "gems", foot, "icons/gem");
  balance.text->entity.Add<GemBalanceLabel>();
  return balance.root;
}

Character& AddRisingCharacter(Entity& root, double x, const ui::CharacterLook& look, double delay) {
  Character& character = ui::AddCharacter(root, "character", {.at = {x, 0}, .anchor = anchor::kBottom}, look);
  // The starting depth grows with the scale, so that a larger figure starts lower: at 0.88 it
  // begins 369.6 units down.
  const Curve rise{{delay, -420 * look.scale}, {delay + 0.45, 0, Ease::OutBack}};
  character.entity.Add<Animator>(AnimatorGraph{.clips = {{.name = "rise", .tracks = {{"", Property::Y, rise}}}}});
  return character;
}

std::vector<Ref<Entity>> AddLettering(Entity& parent, std::string_view key, const LetteringLook& look) {
  Entity& word = parent.AddChild("word", {.at = look.at});
  std::vector<Ref<Entity>> letters;
  double width = 0;
  for (const std::string& character : SplitCharacters(CustomLocalization::TextOf(key))) {
    Entity& letter = word.AddChild("letter");
    Text& glyph = ui::AddText(letter, "glyph", "", look.style, {});
    CustomLocalization::Show(glyph, character);
    glyph.gradient = {.top = kWhite, .bottom = Rgb(0xffdc78)};
    // A space or a very thin glyph still takes 0.3 of the type size, so words do not run together.
    // At size 80 that is 24 units, plus the outline.
    const double advance = std::max(glyph.ContentSize().x, look.style.size * 0.3) + look.style.outline;
    letter.SetLocalPosition({width + advance / 2, 0});
    width += advance;
    letters.emplace_back(letter);
  }

  for (Entity* letter : letters) {
    // Needs the final width, hence the second pass. Two letters that advance 100 each stand at 50
    // and 150 of 200, so `across` is -0.5 and 0.5 and they move to -50 and 50. With an arch of 20
    // both drop by 5, and the rotation follows the parabola's slope there. An empty word has no
    // letters, so nothing is divided by its zero width.
    const double across = letter->LocalPosition().x / width * 2 - 1;
    letter->SetLocalPosition({across * width / 2, -look.arch * across * across});
    letter->SetLocalRotation(AngleOf({width, -4 * look.arch * across}));
  }
  if (width > look.maxWidth) word.SetLocalScale(look.maxWidth / width);
  return letters;
}

}  // namespace level_popups
