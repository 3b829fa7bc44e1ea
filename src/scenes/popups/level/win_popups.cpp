/*
 * Lays out the two popups that follow a won level: a short burst of lettering and light, and the
 * screen that pays out coins and gems. Both take their words from `AddLettering` and their
 * confetti from one set of base settings. In the first, the light's animation is timed from the
 * lettering effect, so the letters must be in place before its curves are made. In the second, the
 * controls and the two payouts are built separately and stored in the popup, which receives the
 * taps and holds the groups to fade.
 */
#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"
#include "play/popups/letterings.h"
#include "play/popups/popup_game_complete.h"
#include "play/popups/popup_game_win.h"
#include "play/popups/win_payout.h"
#include "scenes/popups/level/level_popups.h"
#include "scenes/popups/level/parts.h"
#include "scenes/popups/popup_parts.h"

using namespace level_popups;

namespace {

TextStyle LetterStyle(double size) {
  TextStyle style = ui::NumberStyle(size);
  style.fill = Rgb(0xfff4a8);
  style.shadow = size * 0.08;
  return style;
}

// Holds just the look that cannons and rain have in common. Each caller adds its own amount,
// lifetime, speed and direction.
ParticleSettings Confetti() {
  return {.sprites = {"fx/star", "fx/shard_1", "fx/shard_2", "fx/shard_3"},
          .colors = {ui::kSunshine, ui::kCoral, ui::kBlue, ui::kGreen, Rgb(0xb57bff), ui::kCream},
          .size = {14, 26},
          .rotation = {0, 360},
          .spin = {-300, 300}};
}

/// Thrown up and inward from a bottom corner.
void AddConfettiCannon(Entity& root, Vec2 corner, double degrees, double delay) {
  ParticleSettings settings = Confetti();
  settings.burst = 45;
  settings.delay = delay;
  settings.lifetime = {1.6, 2.4};
  settings.speed = {600, 1500};
  // Spreads 20 degrees to either side. The left cannon's 55 covers 35 to 75, and the right one's
  // 125 covers 105 to 145, its mirror image, because 180 - 55 = 125. A changed angle on one side
  // needs the matching change on the other.
  settings.direction = {degrees - 20, degrees + 20};
  settings.gravity = {0, -420};
  settings.drag = 1.9;
  root.AddChild("confetti", {.anchor = corner}).Add<ParticleSystem>(settings);
}

void AddConfettiRain(Entity& root) {
  ParticleSettings settings = Confetti();
  // At 12 pieces a second that live for 4 to 6 seconds, about 60 are in the air at a time, for as
  // long as the popup shows.
  settings.rate = 12;
  settings.loop = true;
  settings.lifetime = {4, 6};
  settings.speed = {90, 150};
  // Centred on 270 degrees, which is straight down. The emitter lies 20 units above the top edge,
  // so the pieces do not pop up in view.
  settings.direction = {255, 285};
  settings.area = {1200, 10};
  root.AddChild("confetti", {.at = {0, 20}, .anchor = anchor::kTop}).Add<ParticleSystem>(settings);
}

/// `side` is -1 for the left half of the screen and 1 for the right.
WinPayout& AddPayout(Entity& root, const std::string& name, double side, Sprite icon, AudioClipId sound) {
  // Stretched over the root so that the balance, which is anchored to the top, hangs from the top
  // of the screen. The rest of the payout is placed from the middle.
  Entity& object = root.AddChild(name).Stretch();
  auto& payout = object.Add<WinPayout>();
  payout.arrivalSound = sound;

  const Placement top{.at = {side * 370, -38}, .size = {156, 40}, .anchor = anchor::kTop};
  const ui::Indicator balance = ui::AddPill(object, "balance", top, icon);
  payout.balancePanel = balance.root;
  payout.balanceText = balance.text;
  // The balance's icon is where the pieces fly to, and the bonus card's icon, stored below as
  // `source`, is where they come from.
  payout.target = balance.icon->entity;

  Entity& card = ui::AddCard(object, "bonus", {{side * 124, -52}, {196, 72}}).entity;
  const ui::Indicator bonus = ui::AddAmount(card, "amount", {{0, 2}, {168, 54}}, icon, "", ui::LabelStyle(34));
  bonus.text->style.align = Align::Centre;
  payout.bonusGroup = card.Add<CanvasGroup>();
  payout.bonusText = bonus.text;
  payout.source = bonus.icon->entity;

  // Captures the icon by value because the payout keeps the function and calls it after
  // `AddPayout` has returned; a captured reference would dangle.
  payout.flyingSample = [icon](Entity& piece) {
    ui::AddIcon(piece, "picture", icon, {}, 50);
    piece.AddChild("trail").Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                                                 .colors = {ui::kSunshine, ui::kCream},
                                                                 .rate = 24,
                                                                 .lifetime = 0.45,
                                                                 .size = {12, 24},
                                                                 .speed = 40,
                                                                 .worldSpace = true});
  };
  return payout;
}

/// A button that watches an ad for more of the payout on the same `side`. The popup fades its group in.
CanvasGroup& AddBonusButton(PopupGameWin& popup, std::string name, double side, const ui::ButtonLook& look,
                            void (PopupGameWin::*pressed)()) {
  // The button is added to the popup's own entity. Its group goes on the button itself, so that
  // label and icon fade along with it.
  Button& button = *ui::AddButton(popup.entity, std::move(name), {{side * 134, -134}, {196, 64}}, look).button;
  ui::OnTap(&button, popup, pressed);
  return button.entity.Add<CanvasGroup>();
}

void AddControls(Entity& root, PopupGameWin& popup) {
  popup.moreCoinButton =
      AddBonusButton(popup, "more_coins", -1, {.tone = ui::Tone::Orange, .label = "+50%", .icon = "icons/ad"},
                     &PopupGameWin::GetMore50PercentCoin);
  popup.moreGemButton =
      AddBonusButton(popup, "more_gems", 1, {.tone = ui::Tone::Purple, .label = "+2-4", .icon = "icons/ad"},
                     &PopupGameWin::GetMoreGems);
  // Fits between the two bonus buttons: they stand at 134 to either side and are 196 wide, so
  // their inner edges are at -36 and 36, which leaves 72 units for a text of 66.
  popup.orText = ui::AddText(root, "or", ui::Localized("win_or"), ui::OutlinedStyle(22), {{0, -132}, {66, 32}})
                     .entity.Add<CanvasGroup>();

  Entity& hint =
      ui::AddText(root, "tap_hint", ui::Localized("win_tap"), ui::OutlinedStyle(26), {{0, -160}, {440, 40}}).entity;
  ui::Pulse(hint);
  // The hint, the "or" and each button have a group of their own, so the popup can fade every one
  // of them separately.
  popup.tapHint = hint.Add<CanvasGroup>();

  Button& go =
      *ui::AddButton(root, "continue", {{0, -216}, {260, 68}}, {.label = ui::Localized("win_continue")}).button;
  ui::OnTap(&go, popup, &PopupGameWin::OnPressContinue);
  popup.continueCanvasGroup = go.entity.Add<CanvasGroup>();
}

}  // namespace

void BuildLevelCompletePopup(Entity& root) {
  auto& popup = root.Add<PopupGameComplete>();
  Entity& light = root.AddChild("light");
  ui::AddRays(light, {}, 560, ui::kSunshine.WithAlpha(0.7));
  ui::AddTwinkles(light, {}, {720, 340}, 9);

  auto& lettering = root.AddChild("lettering").Add<TextEffectLevelComplete>();
  lettering.levelCharacters = AddLettering(lettering.entity, "level_complete_1", {{0, 62}, LetterStyle(80), 640, 10});
  lettering.completeCharacters =
      AddLettering(lettering.entity, "level_complete_2", {{0, -34}, LetterStyle(104), 820, 22});
  popup.levelCompleteEffect = lettering;

  // The light recedes while the letters lift away, and fades as the last of them does, whatever the words' length: no
  // burst is left without its words, and no word without its light.
  const double liftStart = PopupGameComplete::kLetteringDelay + TextEffectLevelComplete::LiftStart();
  // `LiftStart` is static, but `LiftEnd` and `LastLiftStart` are asked of this very effect and
  // depend on its letters. Both character lists therefore have to be filled before these lines.
  const double liftEnd = PopupGameComplete::kLetteringDelay + lettering.LiftEnd();
  // The third key repeats the value 1 to hold the light at full size until the first letter lifts.
  // Without it the light would start to shrink at 0.7, as soon as it had opened.
  const Curve swell{{0.2, 0}, {0.7, 1, Ease::OutBack}, {liftStart, 1}, {liftEnd, 0.8, Ease::Linear}};
  const Curve fade{{PopupGameComplete::kLetteringDelay + lettering.LastLiftStart(), 1}, {liftEnd, 0, Ease::OutQuad}};
  // One group fades rays and twinkles together through the alpha track, and lets taps pass through
  // the light.
  light.Add<CanvasGroup>().blocksPointer = false;
  light.Add<Animator>(AnimatorGraph{
      .clips = {{.name = "swell", .tracks = {{"", Property::Scale, swell}, {"", Property::Alpha, fade}}}}});

  AddConfettiCannon(root, anchor::kBottomLeft, 55, 0.6);
  AddConfettiCannon(root, anchor::kBottomRight, 125, 0.75);
}

void BuildWinPopup(Entity& root) {
  auto& popup = root.Add<PopupGameWin>();
  Entity& prize = root.AddChild("big_coin", {.at = {0, 78}});
  ui::AddRays(prize, {}, 440, ui::kSunshine.WithAlpha(0.8));
  ui::Bob(ui::AddIcon(prize, "coin", "icons/coin_big", {}, 176).entity);
  ui::AddTwinkles(prize, {}, {300, 190}, 7);
  popup.bigCoinTransform = prize;
  AddConfettiRain(root);

  constexpr auto kHappy = Character::Expression::Happy;
  AddRisingCharacter(root, -356, {.scale = 0.88, .expression = kHappy, .wavesWhenShown = true}, 0.2);
  // These values go by position: person, scale, facing left, expression, waving. A new or moved
  // field in `CharacterLook` would shift them, and the two flags could swap without an error. The
  // later delay lets this character rise 0.15 after the first.
  AddRisingCharacter(root, 348, {ui::Person::Theo, 0.88, true, kHappy, true}, 0.35);

  auto& lettering = root.AddChild("lettering").Add<TextEffectVictory>();
  lettering.characters = AddLettering(lettering.entity, "win_victory", {{0, 178}, LetterStyle(76), 500, 26});
  popup.victoryEffect = lettering;

  AddControls(root, popup);
  popup.coins = AddPayout(root, "coins", -1, "icons/coin", AudioClipId::AddCoin);
  popup.gems = AddPayout(root, "gems", 1, "icons/gem", AudioClipId::AddGem);
}
