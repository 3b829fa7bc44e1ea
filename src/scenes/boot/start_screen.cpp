/*
 * Builds the start screen: two characters that slide in, the logo, the play button, the corner
 * buttons and the terms window. The buttons call either static functions of GameStartController or
 * methods of the controller and the window made here. The terms window is built last, and the
 * button that opens it is wired after that, since its target has to exist first.
 */
#include "core/boot/start_screen.h"

#include "core/boot/splash.h"
#include "core/view_layers.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/boot/policy_links.h"
#include "scenes/boot/sheet.h"
#include "scenes/developer/developer_scenes.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

namespace {

using ui::Tone;

/// The splash components measure from the middle towards the left, in steps of `unit`; a negative one mirrors them.
template <class Slide>
void AddArrival(Entity& screen, const char* name, ui::Person person, double unit) {
  // The track's scale sets the length of a slide step, and the figure's scale undoes it. With -0.5
  // the track is scaled by -0.5 and 0.5 and the figure by 2, so the figure has its normal size but
  // is mirrored, and a step is half as long. A unit of 0 would divide by zero.
  Entity& track = screen.AddChild(name, {.anchor = anchor::kBottom}).SetLocalScale({unit, std::abs(unit)});
  const ui::CharacterLook look{
      .person = person, .scale = 1 / std::abs(unit), .expression = Character::Expression::Happy};
  Character& character = ui::AddCharacter(track, "figure", {}, look);
  const auto& slide = character.entity.Add<Slide>();
  // The wave waits until the slide is over, so it takes its time from the component's own delay
  // and duration.
  tween::Delay(character, slide.delay + slide.duration, [&character] { character.Wave(); });
}

TermsWindow& AddTermsWindow(Entity& screen) {
  // The component sits on the screen and not on the window, so it remains active while the window
  // is hidden and can show it again.
  auto& terms = screen.Add<TermsWindow>();
  Entity& window = screen.AddChild("terms_window").Stretch();
  terms.window = window;
  ui::AddDim(window);
  const ui::PopupFrame frame = ui::AddPopupFrame(window, {.title = ui::Localized("terms_title"), .size = {560, 380}});
  window.Add<SheetEntrance>(frame.main);
  // Closing only hides the window and accepts nothing. It is kept, so the entrance plays again
  // when it is next shown.
  frame.close->onClick.Add(window, [&window] { window.SetActive(false); });
  ui::AddText(frame.main, "body", ui::Localized("terms_body"), ui::BodyStyle(21), {.at = {0, 56}, .size = {480, 160}});
  AddPolicyLinks(frame.main, -52);
  ui::OnTap(ui::AddButton(frame.main, "accept", {.at = {0, -122}}, {.label = ui::Localized("terms_accept")}).button,
            terms, &TermsWindow::AcceptButtonClick);
  return terms;
}

/// The `place`th round button from a top corner inwards.
Button& AddCornerButton(Entity& screen, const char* name, Vec2 corner, int place, Tone tone, Sprite icon) {
  // Any corner other than the top left counts as a right one. Place 1 on the left lies at 102,
  // place 2 on the right at -164. Steps of 62 leave 8 units between buttons 54 wide.
  const double inwards = corner == anchor::kTopLeft ? 1 : -1;
  const Placement placement{.at = {inwards * (40 + 62.0 * place), -40}, .size = {54, 54}, .anchor = corner};
  return *ui::AddRoundButton(screen, name, placement, tone, icon).button;
}

void AddDeveloperButtons(Entity& screen) {
  const auto add = [&](const char* name, int place, Sprite icon, void (*action)()) {
    // The actions are plain functions without an object behind them, so there is no owner to tie
    // the handler to.
    AddCornerButton(screen, name, anchor::kTopLeft, place, Tone::Purple, icon).onClick.Add(kNoOwner, action);
  };
  add("hack_coin", 0, "icons/coin", GameStartController::HackCoin);
  add("hack_gem", 1, "icons/gem", GameStartController::HackGem);
  AddDeveloperSceneButtons(screen);
}

}  // namespace

void BuildStartScreen(Entity& root) {
  auto& controller = root.Add<GameStartController>();
  const Canvas& canvas = ui::AddCanvas(root, view_layer::kWorld);
  canvas.camera->clearColor = ui::kPlum;
  Entity& screen = canvas.entity;

  ui::AddBackdrop(screen, kStartBackdrop);
  AddArrival<GirlAppear>(screen, "maya", ui::Person::Maya, 0.53);
  AddArrival<GirlFadeOut>(screen, "theo", ui::Person::Theo, -0.5);

  // The entrance goes on the parent and the bobbing on the picture inside, so that each has an
  // entity of its own to work on. The play button below nests its pulse in the same way.
  Entity& logo = screen.AddChild("logo", {.at = {0, 165}});
  logo.Add<LogoAppear>();
  ui::Bob(ui::AddImage(logo, "picture", "ui/logo", {.size = {420, 194}}).entity, 3, 3.2);
  ui::AddTwinkles(logo, {}, {400, 130});

  Entity& playGroup = screen.AddChild("play_group", {.at = {0, 70}, .anchor = anchor::kBottom});
  playGroup.Add<PlayButtonApear>();
  Entity& pulse = playGroup.AddChild("pulse");
  ui::Pulse(pulse, 0.04, 1.6);
  ui::OnTap(ui::AddButton(pulse, "play", {.size = {240, 76}}, {.label = ui::Localized("start_play")}).button,
            controller, &GameStartController::Play);

  const auto addRight = [&](const char* name, int place, Sprite icon) -> Button& {
    return AddCornerButton(screen, name, anchor::kTopRight, place, Tone::Blue, icon);
  };
  addRight("help", 0, "icons/help").onClick.Add(kNoOwner, GameStartController::OpenPolicy);
  // Kept for later: its handler needs the terms window, which is added last so that it lies over
  // the rest of the screen.
  Button& termsButton = addRight("terms", 1, "icons/document");
  addRight("login", 2, "icons/person").onClick.Add(kNoOwner, GameStartController::LoginFb);
  if (App::IsDeveloper()) AddDeveloperButtons(screen);

  TermsWindow& terms = AddTermsWindow(screen);
  ui::OnTap(&termsButton, terms, &TermsWindow::ShowWindow);
}
