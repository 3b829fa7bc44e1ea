/*
 * Builds the settings popup and the language popup. Settings has a row of round dials for music,
 * sound and leaving, with wide buttons below that lead on to other things, and a command panel for
 * developers. The language popup is a grid made from one table of choices. Both bind their buttons
 * to methods of the popup component, and settings also keeps references to its dials in that
 * component.
 */
#include "core/text/custom_localization.h"
#include "engine/draw/material.h"
#include "engine/ui/text_field.h"
#include "meta/general/popup_setting.h"
#include "meta/general/small_popups.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

// The plain name only names the button's entity; the language's own name is its label.
struct LanguageChoice {
  LanguageType language;
  const char* name;
  const char* ownName;  ///< Never translated, so that a player can always find the way back.
};

// The size is written out, so it must match the number of entries: a shorter list would still
// compile and leave choices with null names.
constexpr std::array<LanguageChoice, 12> kLanguages{{
    {LanguageType::ENGLISH, "english", "English"},
    {LanguageType::GERMAN, "german", "Deutsch"},
    {LanguageType::SPANISH, "spanish", "Español"},
    {LanguageType::FRENCH, "french", "Français"},
    {LanguageType::ITALIAN, "italian", "Italiano"},
    {LanguageType::DUTCH, "dutch", "Nederlands"},
    {LanguageType::PORTUGUESE, "portuguese", "Português"},
    {LanguageType::VIETNAMESE, "vietnamese", "Tiếng Việt"},
    {LanguageType::UKRAINIAN, "ukrainian", "Українська"},
    {LanguageType::JAPANESE, "japanese", "日本語"},
    {LanguageType::KOREAN, "korean", "한국어"},
    {LanguageType::CHINESE, "chinese", "简体中文"},
}};

/// A round button with its caption; the text's key is "settings_" and its name.
ui::ButtonParts AddDial(Entity& row, const std::string& name, double x, ui::Tone tone, Sprite icon,
                        double captionWidth = 140) {
  const ui::ButtonParts dial = ui::AddRoundButton(row, name, {{x, 14}, {88, 88}}, tone, icon);
  ui::AddText(dial.button->entity, "caption", ui::Localized("settings_" + name), ui::LabelStyle(19),
              {{0, -62}, {captionWidth, 26}});
  return dial;
}

/// In a level the way home goes through the give-up popup, which offers both; the dial shows both.
Ref<Entity> AddLeaveDial(PopupSetting& popup, Entity& row) {
  constexpr double kIconSize = 40;
  // The name "replay" also picks the caption "settings_replay", which gets 188 of width instead of
  // the usual 140.
  const ui::ButtonParts dial = AddDial(row, "replay", 150, ui::Tone::Orange, "icons/replay", 188);
  // The dial comes with one icon in the middle. It is shrunk and moved left to make room for the
  // second one on the right.
  dial.icon->entity.SetSize(Vec2(kIconSize)).SetLocalPosition({-17, 4});
  ui::AddIcon(*dial.face, "home", "icons/home", {18, 4}, kIconSize);
  return ui::OnTap(dial.button, popup, &PopupSetting::Replay).entity;
}

// One name drives everything: "music" gives the entity's name, the caption "settings_music" and
// the pictures "icons/music" and "icons/music_off". The dial is built in its enabled look,
// whatever the setting is at that moment.
PopupSetting::Switch AddSwitch(PopupSetting& popup, Entity& row, const std::string& name, double x,
                               void (PopupSetting::*toggle)()) {
  const ui::ButtonParts dial = AddDial(row, name, x, ui::Tone::Green, "icons/" + name);
  return {.button = ui::OnTap(dial.button, popup, toggle).entity,
          .icon = dial.icon,
          .enabledSprite = "icons/" + name,
          .disabledSprite = "icons/" + name + "_off",
          .face = dial.background,
          .disabledLook = Material::Make(Shader::Grey)};
}

void AddDeveloperPanel(PopupSetting& popup, Entity& main) {
  Entity& panel =
      ui::AddPanel(main, "developer", {.at = {0, -26}, .size = {400, 68}, .anchor = anchor::kBottom}).entity;
  Image& box = ui::AddInset(panel, "command", {{-30, 0}, {300, 40}});
  // The text field sits on the same entity as the box, so the box takes the pointer for it.
  box.takesPointer = true;
  const Ref<TextField> field =
      box.entity.Add<TextField>(ui::AddText(box.entity, "text", "", ui::LabelStyle(20), {.size = {280, 36}}));
  ui::AddRoundButton(panel, "apply", {{156, 0}, {48, 48}}, ui::Tone::Green, "icons/accept")
      .button->onClick.Add(popup, [field] { PopupSetting::ApplyCheating(field->text); });
}

}  // namespace

void BuildSettingsPopup(Entity& root) {
  auto& popup = root.Add<PopupSetting>();
  Entity& main = AddFrame(popup, {.title = ui::Localized("settings_title"), .size = {540, 410}, .at = {0, 0}}).main;
  Entity& row = ui::AddInset(main, "dials", {{0, 70}, {492, 152}}).entity;
  popup.music = AddSwitch(popup, row, "music", -150, &PopupSetting::ToggleMusic);
  popup.sfx = AddSwitch(popup, row, "sound", 0, &PopupSetting::ToggleSFX);
  // The leave dial and the quit dial are both made at x = 150, one over the other, and kept in
  // separate fields. Which of them shows is not decided here.
  popup.replayButton = AddLeaveDial(popup, row);
  popup.quitButton =
      ui::OnTap(AddDial(row, "quit", 150, ui::Tone::Coral, "icons/quit").button, popup, &PopupSetting::QuitGame).entity;

  const auto addButton = [&](const char* name, const char* key, Sprite icon, const Placement& placement) {
    return ui::AddButton(main, name, placement,
                         {.tone = ui::Tone::Blue, .label = ui::Localized(key), .icon = icon, .textSize = 22})
        .button;
  };
  ui::OnTap(addButton("language", "language_title", "icons/language", {{0, -56}, {300, 60}}), popup,
            &PopupSetting::LanguageButtonPress);
  ui::OnTap(addButton("contact", "settings_contact", "icons/help", {{-119, -134}, {228, 56}}), popup,
            &PopupSetting::ContactButtonPress);
  ui::OnTap(addButton("about", "settings_about", "icons/document", {{119, -134}, {228, 56}}), popup,
            &PopupSetting::AboutButtonPress);
  // For other players the panel is not built at all, rather than built and hidden.
  if (App::IsDeveloper()) AddDeveloperPanel(popup, main);
}

void BuildLanguagePopup(Entity& root) {
  auto& popup = root.Add<PopupLanguage>();
  Entity& main =
      AddFrame(popup,
               {.title = ui::Localized("language_title"), .size = {720, 420}, .at = {0, 0}, .tone = ui::Tone::Blue})
          .main;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const LanguageChoice& choice = kLanguages[i];
    // Worked out once while building, so the green tone and the tick do not move by themselves if
    // the language changes later.
    const bool current = choice.language == CustomLocalization::CurrentLanguage();
    // Twelve choices in three columns make four rows. Buttons of 204 by 62 on steps of 218 by 78
    // leave gaps of 14 and 16.
    const Placement place{GridCell(i, kLanguages.size(), 3, {218, 78}) + Vec2{0, -18}, {204, 62}};
    const ui::ButtonParts button =
        ui::AddButton(main, choice.name, place,
                      {.tone = current ? ui::Tone::Green : ui::Tone::Blue, .label = choice.ownName, .textSize = 23});
    // Each name is drawn in the font of its own language, since the font of the current one may
    // lack its letters.
    button.label->font = CustomLocalization::GetFont(choice.language);
    if (current) ui::AddIcon(*button.face, "tick", "ui/tick", {92, 22}, 32);
    ui::OnTap(button.button, popup, &PopupLanguage::SelectLanguage, choice.language);
  }
}
