/*
 * Shows short messages over the board that animate themselves in and out: points scored, amounts
 * gained and a ribbon that slides across. Each builder sets up its text and the tracks that time
 * it, and AddMessages files it by effect kind. The ribbon's words come from a localisation key
 * bound there, together with its tone and icon.
 */
#include "pieces/score/score_effect.h"
#include "scenes/level/templates/kit/effects.h"
#include "scenes/level/templates/topics.h"
#include "scenes/ui/kit.h"

// Words and numbers over the board.
namespace looks {
namespace {

using enum Property;

void BuildScore(Entity& root) {
  auto& score = root.Add<ScoreEffect>();
  for (const Hue& hue : kHues) {
    TextStyle& font = score.fonts.at(hue.id) = ui::OutlinedStyle(24, hue.ink);
    // The fill is moved 55% of the way to white: a channel of 0.8 becomes 0.91.
    font.fill = Lerp(hue.pale, kWhite, 0.55);
  }
  // The fonts must be filled in before this, as the label starts with the first of them.
  score.label = ui::AddText(root, "points", {}, score.fonts.front(), {});
  score.label->sorting = order::kScore;
  // The number waits for its piece to burst, and is gone before the next pieces are looked at.
  Animate(score.label->entity, Sprout(0.08, 0.22) + Tracks{{"", Alpha, Ramp(0.55, 0.85, 1, 0)}});
}

void BuildGain(Entity& root) {
  root.Add<SortingGroup>(order::kBanner);
  Text& label = ui::AddText(root, "amount", {}, ui::NumberStyle(40), {});
  Animate(label.entity, Sprout(0, 0.25) + Tracks{{"", Alpha, Ramp(0.85, 1.15, 1, 0)}});
}

// It has 0.9 s to slide in, be read and slide on.
void BuildBanner(Entity& root, const char* key, ui::Tone tone, Sprite icon) {
  root.Add<SortingGroup>(order::kBanner);
  Entity& banner = AddGroup(root, "banner", {}, 1.35);
  ui::AddImage(banner, "ribbon", ui::TonedSprite("ribbon", tone), {.size = {480, 72}});
  ui::AddText(banner, "words", ui::Localized(key), ui::TitleStyle(32, tone), {.at = {28, 5}, .size = {290, 46}});
  ui::Pulse(ui::AddIcon(banner, "icon", icon, {-158, 8}, 72).entity, 0.1, 0.45);
  // The ribbon rushes in by 0.16 s, drifts just 16 units until 0.76 s so that it can be read, then
  // speeds off. Its fade ends together with the slide.
  Animate(banner, {{"", X, {{0, -420}, {0.16, -8, Ease::OutCubic}, {0.76, 8, Ease::Linear}, {0.9, 420, Ease::InCubic}}},
                   {"", Alpha, {{0, 0}, {0.08, 1}, {0.82, 1}, {0.9, 0}}}});
}

}  // namespace

void AddMessages(Catalogue& catalogue) {
  catalogue.Add(Effect::ScoreEffect, BuildScore);
  catalogue.Add(Effect::TextEffectAddStuffs, BuildGain);
  catalogue.Add(Effect::TextEffect5Move,
                With(BuildBanner, "banner_five_moves", ui::Tone::Coral, Sprite("icons/alert")));
  catalogue.Add(Effect::TextEffectShuffle,
                With(BuildBanner, "banner_shuffle", ui::Tone::Purple, Sprite("icons/shuffle")));
}

}  // namespace looks
