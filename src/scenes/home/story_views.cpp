/*
 * Builds the two story overlays of the home, the dialogue between Maya and Theo and the room
 * tutorial. Each builder stretches an object over the canvas, adds the view component, fills the
 * view's references with the help of the local functions, and leaves the object inactive. In both,
 * a full-screen panel with an `EventTrigger` receives the pointer, while the figures, bars and
 * hints are separate objects that the view can reach one by one.
 */
#include "core/text/localization_text.h"
#include "decor/dialogue/dialogue_view.h"
#include "decor/tutorial/tutorial_view.h"
#include "engine/motion/animator.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"

namespace home {
namespace {

using ui::Person;
using ui::Tone;

constexpr Color kBarColor = Rgb(0x2c1a44);
constexpr Vec2 kTextBoxSize{720, 124};

/// A strip across the top or the bottom of the screen, with a gold line on its inner edge.
Entity& AddBar(Entity& parent, const char* name, Vec2 edge, double height) {
  // The bar's centre lies half its height inside the edge: a top bar 54 high sits at y = -27 and a
  // bottom bar 92 high at y = 46, so neither reaches past the screen.
  const double inward = edge == anchor::kTop ? -1 : 1;
  Image& bar = ui::AddImage(parent, name, {},
                            {.at = {0, inward * height / 2}, .size = {0, height}, .anchor = edge, .stretch = {1, 0}});
  bar.color = kBarColor;
  // Flipping the anchor's y puts the line on the opposite edge of the bar: the top bar carries it
  // at its foot, the bottom bar at its head.
  const Placement line{.size = {0, 3}, .anchor = {0.5, 1 - edge.y}, .stretch = {1, 0}};
  ui::AddImage(bar.entity, "line", {}, line).color = ui::kGold;
  bar.entity.SetActive(false);
  return bar.entity;
}

// Theo stands on the right and faces left. Any other person gets Maya's place, name and direction,
// so a third speaker would need a case of their own here.
Character& AddSpeakerFigure(Entity& parent, Person person) {
  const bool right = person == Person::Theo;
  const Placement hips{.at = {right ? 300 : -300, 78}, .anchor = anchor::kBottom};
  Character& figure =
      ui::AddCharacter(parent, right ? "theo" : "maya", hips, {.person = person, .scale = 0.92, .facesLeft = right});
  figure.entity.SetActive(false);
  return figure;
}

// `key` is both the entity's name and the key of the localized text, so renaming one renames the
// other.
Entity& AddNamePlate(Entity& parent, const char* key, double x, Tone tone) {
  const Image& plate = ui::AddPlate(parent, key, tone, {{x, 0}, {132, 44}}, 0.7);
  ui::AddText(plate.entity, "name", ui::Localized(key), ui::TitleStyle(21, tone), {{0, 2}, {110, 30}});
  return plate.entity;
}

// Fills the text fields of the view and the name half of `leftCharacter` and `rightCharacter`;
// `AddDialogue` fills in the figures. The plates' sides have to agree with those of
// `AddSpeakerFigure`.
void AddTextBox(Entity& parent, DialogueView& view) {
  const Placement box{.at = {0, 92}, .size = kTextBoxSize, .anchor = anchor::kBottom};
  Image& panel = ui::AddPanel(parent, "text_box", box);
  // The box covers part of the full-screen panel. Ignoring the pointer lets a tap on the text
  // count as a tap on that panel.
  panel.takesPointer = false;
  view.textBg = panel.entity;
  view.dialogText = ui::AddText(panel.entity, "line", "", ui::BodyStyle(23, Align::Left), {{0, -3}, {640, 76}});

  // The plates are centred on the box's top edge, less 2. At 270 from the middle and 132 wide,
  // each ends 336 out, within the box's half width of 360.
  view.charName = panel.entity.AddChild("names", {.at = {0, -2}, .anchor = anchor::kTop});
  view.leftCharacter.name = AddNamePlate(*view.charName, "character_maya", -270, Tone::Coral);
  view.rightCharacter.name = AddNamePlate(*view.charName, "character_theo", 270, Tone::Blue);
  panel.entity.SetActive(false);
}

// The animator finds its targets by the child names "glove" and "ripple", so these must match the
// tracks.
Entity& AddTappingHand(Entity& parent) {
  Entity& root = parent.AddChild("hand");
  ui::AddIcon(root, "ripple", "home/ring", {}, 70);
  ui::AddPivoted(root, "glove", "icons/hand").entity.SetLocalScale(0.85);
  // One coordinate of the glove: it starts `by` away, touches down at 0.3, rests until 0.45 and is
  // back at `by` at 1. Equal ends keep the loop free of a jump. The ripple starts to grow at 0.3
  // too, at the moment of the touch, and has faded by 0.9.
  const auto lifted = [&](double by) { return Curve{{0, by}, {0.3, 0, Ease::InQuad}, {0.45, 0}, {1, by}}; };
  root.Add<Animator>(AnimatorGraph{.clips = {{
                                       .name = "tap",
                                       .tracks = {{"glove", Property::X, lifted(9)},
                                                  {"glove", Property::Y, lifted(-12)},
                                                  {"ripple", Property::Scale, {{0.3, 0}, {0.9, 1, Ease::OutCubic}}},
                                                  {"ripple", Property::Alpha, {{0.4, 1}, {0.9, 0}}}},
                                       .loop = true,
                                   }}});
  return root;
}

/// Theo, whose hips are the group's place, and his bubble.
void AddGuide(Entity& parent, Decor::TutorialView& view) {
  // Shadow, figure and bubble are children of one group, so moving `view.character` moves the
  // whole guide.
  view.character = parent.AddChild("guide", {.anchor = anchor::kBottomLeft});
  ui::AddImage(*view.character, "shadow", "ui/shadow", {.at = {0, -102}});
  view.speaker = ui::AddCharacter(*view.character, "theo", {}, {.person = Person::Theo, .scale = 0.48});

  // Dark, for the bright green of its keywords.
  const Placement place{.at = {58, 124}, .size = {330, 112}, .pivot = anchor::kLeft};
  view.textBaseImage = ui::AddImage(*view.character, "bubble", "home/hint_bubble", place).entity;
  TextStyle style = ui::BodyStyle(21);
  style.fill = ui::kCream;
  view.tutorialText =
      ui::AddText(*view.textBaseImage, "text", "", style, {{9, 1}, {276, 86}}).entity.Add<LocalizationText>();
}

}  // namespace

DialogueView& AddDialogue(Entity& canvas) {
  Entity& object = canvas.AddChild("dialogue").Stretch();
  auto& view = object.Add<DialogueView>();
  view.characterInterval = 0.03;
  // The dim layer doubles as the surface for taps, which is why it gets the `EventTrigger` below.
  view.panel = ui::AddDim(object);
  view.panel->entity.name = "panel";
  view.panel->entity.Add<EventTrigger>();
  view.leftCharacter.figure = AddSpeakerFigure(object, Person::Maya);
  view.rightCharacter.figure = AddSpeakerFigure(object, Person::Theo);

  view.topPanel = AddBar(object, "top_bar", anchor::kTop, 54);
  // Centred 100 from the bar's right end and 172 wide, the button stops 14 short of it. Its height
  // of 42 leaves 6 above and below in the bar of 54.
  const Placement skip{.at = {-100, 0}, .size = {172, 42}, .anchor = anchor::kRight};
  const ui::ButtonLook skipLook{.tone = Tone::Purple, .label = ui::Localized("dialogue_skip"), .icon = "icons/skip"};
  const ui::ButtonParts skipParts = ui::AddButton(*view.topPanel, "skip", skip, skipLook);
  ui::KeepLabelClearOfIcon(skipParts, 7);
  view.skipButton = skipParts.button;

  // The text box spans 30 to 154 above the screen's foot and so overlaps this bar, which is 92
  // high. The hint's centre lies at 46 - 30 = 16, in the strip that stays free beneath the box.
  // Changing one of these heights means checking the other two.
  view.botPanel = AddBar(object, "bottom_bar", anchor::kBottom, 92);
  TextStyle hint = ui::CaptionStyle(15);
  hint.fill = Rgb(0xcdb8ec);
  ui::AddText(*view.botPanel, "hint", ui::Localized("dialogue_tap_hint"), hint, {{0, -30}, {600, 22}});

  AddTextBox(object, view);
  object.SetActive(false);
  return view;
}

Decor::TutorialView& AddTutorialOverlay(Entity& canvas) {
  Entity& object = canvas.AddChild("room_tutorial").Stretch();
  auto& view = object.Add<Decor::TutorialView>();
  // This panel is clear and serves only to take the pointer. The visible darkness is the "dim"
  // sprite below, because that one can have a hole cut in it.
  view.blockingPanel = ui::AddDim(object, kClear);
  view.blockingPanel->entity.name = "panel";
  view.blockingPanel->entity.Add<EventTrigger>();

  view.spriteMask = object.AddChild("hole").Add<SpriteMask>();
  view.roundedHole = ui::kHolePicture;
  view.roundedHoleSpread = ui::kHoleSpread;
  view.roundHole = ui::kRoundHolePicture;
  view.roundHoleScale = ui::kRoundHoleScale;
  view.panelRenderer = object.AddChild("dim").Add<SpriteRenderer>("home/plain");
  view.panelRenderer->mask = view.spriteMask;
  // The dim is drawn everywhere except inside the mask's shape, so whatever lies under the hole
  // stays bright. The mask has to exist before it is assigned here.
  view.panelRenderer->maskInteraction = MaskInteraction::VisibleOutside;
  // The colour is only handed to the view; the renderer is not tinted here.
  view.panelColor = ui::kDim.WithAlpha(0.62);

  AddGuide(object, view);
  view.handRoot = AddTappingHand(object);
  // The button gets neither a place, a size nor a picture here.
  view.triggerButton = object.AddChild("trigger").Add<Button>();
  object.SetActive(false);
  return view;
}

}  // namespace home
