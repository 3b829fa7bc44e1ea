#include "core/text/localization_text.h"
#include "meta/general/small_popups.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"

namespace {

constexpr double kGemStep = 68;

/// What each page shows beside three red gems.
constexpr std::array<const char*, PopupLiteTutorial::kPageCount> kPageSubjects{
    "icons/star",  "goals/lock",      "goals/crate",  "goals/tile",
    "goals/paint", "goals/blueprint", "goals/trowel", "goals/wrench"};

Entity& AddTutorialPage(Entity& board, std::size_t page) {
  Entity& group = board.AddChild(fmt::format("page{}", page + 1));
  for (int i = 0; i < 3; ++i) ui::AddIcon(group, "gem", "board/jp/red", {-170 + i * kGemStep, 0}, 62);
  ui::AddIcon(group, "arrow", "icons/arrow_right", {48, 0}, 44);
  AddShowpiece(group, kPageSubjects.at(page), {146, 0}, 88);
  return group;
}

}  // namespace

void BuildLiteTutorialPopup(Entity& root) {
  auto& popup = root.Add<PopupLiteTutorial>();
  Entity& main =
      AddFrame(popup, {.title = ui::Localized("how_to_play"), .size = {560, 340}, .tone = ui::Tone::Blue}).main;
  Entity& board = ui::AddImage(main, "board", "ui/inset_dark", {{0, 34}, {470, 150}}).entity;
  for (std::size_t page = 0; page < PopupLiteTutorial::kPageCount; ++page) {
    popup.ObjTutorailGroups.at(page) = AddTutorialPage(board, page);
    popup.ObjTutorailGroups.at(page)->SetActive(page == 0);
  }
  popup.TextTutorialDesc =
      ui::AddText(main, "rule", ui::Localized("how_to_play_1"), ui::BodyStyle(), {{0, -94}, {470, 84}})
          .entity.Get<LocalizationText>();
}
