/*
 * Builds three popups in which a character puts a question to the player. Each builder first adds
 * its popup component to the root, then has the shared helper make the character, panel, cross and
 * question text, and finally places a picture and the answers on the panel it gets back. The
 * component comes first because the cross and the answers are bound to its methods.
 */
#include "meta/general/small_popups.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

constexpr int kStarCount = 5;

// Title and body are localization keys, not the words shown.
struct Question {
  const char* title;
  const char* body;
  ui::Person asker;
  Character::Expression expression;
};

/// A character beside a panel with a question on it. The answers go on the panel that this gives.
Entity& AddQuestion(Popup::PopupBase& popup, const Question& question) {
  Entity& stage = popup.entity.AddChild("stage", {.size = {760, 480}});
  ui::AddCharacter(
      stage, "asker", {.at = {-262, -62}},
      {.person = question.asker, .scale = 0.74, .expression = question.expression, .wavesWhenShown = true});
  const ui::PopupFrame frame =
      ui::AddPopupFrame(stage, {.title = ui::Localized(question.title), .size = {510, 370}, .at = {100, -10}});
  // Character and panel hang on one stage, so whatever is done to the scaled part covers both.
  popup.scaledPart = stage;
  // The cross closes the popup through its base class and calls neither answer's method.
  ui::OnTap(frame.close, popup, &Popup::PopupBase::CloseInternal);
  ui::AddText(frame.main, "question", ui::Localized(question.body), ui::BodyStyle(), {{0, -34}, {430, 84}});
  return frame.main;
}

// Answers differ only in x. At -112 and 112, with a width of 212, a pair leaves a gap of 12 in the
// middle.
ui::ButtonParts AddAnswer(Entity& main, const char* name, double x, const char* key, ui::Tone tone) {
  return ui::AddButton(main, name, {{x, -120}, {212, 62}}, {.tone = tone, .label = ui::Localized(key), .textSize = 24});
}

}  // namespace

void BuildQuitPopup(Entity& root) {
  auto& popup = root.Add<PopupQuitGame>();
  Entity& main = AddQuestion(popup, {"quit_title", "quit_body", ui::Person::Maya, Character::Expression::Sad});
  ui::Wiggle(ui::AddIcon(main, "picture", "icons/heart_broken", {0, 70}, 124).entity);
  ui::OnTap(AddAnswer(main, "quit", -112, "quit_confirm", ui::Tone::Coral).button, popup,
            &PopupQuitGame::QuitButtonPress);
  ui::OnTap(AddAnswer(main, "resume", 112, "quit_stay", ui::Tone::Green).button, popup,
            &PopupQuitGame::ResumeButtonPress);
}

void BuildRatingPopup(Entity& root) {
  auto& popup = root.Add<PopupRating>();
  Entity& main = AddQuestion(popup, {"rating_title", "rating_body", ui::Person::Maya, Character::Expression::Happy});
  for (int i = 0; i < kStarCount; ++i) {
    // Runs from -2 to 2, so the stars form an arch that is highest and largest in the middle. For
    // side = 2 the star is at {160, 54}, 66 across and turned by -20 degrees; the middle one is at
    // {0, 78}, 80 across and upright.
    const int side = i - kStarCount / 2;
    const Placement place{{side * 80, 78 - side * side * 6}, Vec2{1, 1} * (80.0 - std::abs(side) * 7)};
    Button& star = *ui::AddPictureButton(main, fmt::format("star{}", i + 1), place, "icons/star").button;
    star.entity.SetLocalRotation(side * -10);
    // Only the last star counts as five. The first four share one method, which is not told which
    // of them was tapped.
    ui::OnTap(&star, popup, i + 1 == kStarCount ? &PopupRating::Rate5Stars : &PopupRating::Rate14Stars);
  }
  ui::AddTwinkles(main, {0, 70}, {400, 90});
  ui::OnTap(AddAnswer(main, "fewer_stars", -112, "rating_fewer", ui::Tone::Blue).button, popup,
            &PopupRating::Rate14Stars);
  ui::OnTap(AddAnswer(main, "five_stars", 112, "rating_five", ui::Tone::Green).button, popup, &PopupRating::Rate5Stars);
}

void BuildPlayReminderPopup(Entity& root) {
  auto& popup = root.Add<PopupRequireChallenge>();
  Entity& main = AddQuestion(popup, {"earn_title", "earn_body", ui::Person::Theo, Character::Expression::Happy});
  AddShowpiece(main, "icons/coins_4", {0, 68}, 116);
  ui::OnTap(AddAnswer(main, "play", 0, "earn_play", ui::Tone::Green).button, popup,
            &PopupRequireChallenge::GetMoreChallenges);
}
