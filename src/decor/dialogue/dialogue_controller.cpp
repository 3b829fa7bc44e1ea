/*
 * Steps through a list of lines and announces its start and end. The view reports each closed
 * line, which brings the next one; running past the last line, or a skip, leads to DialogueFinish.
 */
#include "decor/dialogue/dialogue_controller.h"

#include "core/util/execute_utility.h"
#include "decor/dialogue/dialogue_view.h"
#include "decor/hud/ui_transition_event.h"

namespace Decor {

void DialogueController::Initialize() {
  view->OnDialogueCloseAction = {this, [this] { ShowNextDialogue(); }};
  view->OnSkipAction = {this, [this] { DialogueFinish(); }};
}

void DialogueController::ShowDialogues(const std::vector<Dialogue>& dialogues, double delayTime) {
  if (dialogues.empty()) {
    DialogueFinish();
    return;
  }
  currentDialogueIndex = 0;
  currentDialogueList = dialogues;
  view->Open();
  StartEvent();
  Notify(UITransitionEventId::ShowDialog);
  // A first line still waiting from an earlier call would otherwise start too and use up a line of
  // the new list.
  firstLine.Stop();
  firstLine = ExecuteUtility::ExecuteAfterSeconds(this, delayTime, [this] { ShowNextDialogue(); });
}

void DialogueController::CombineCurrentWithDialogs(const std::vector<Dialogue>& dialogues) {
  currentDialogueList.insert(currentDialogueList.end(), dialogues.begin(), dialogues.end());
}

void DialogueController::ShowNextDialogue() {
  if (currentDialogueIndex >= currentDialogueList.size()) {
    DialogueFinish();
    return;
  }
  const Dialogue& line = currentDialogueList[currentDialogueIndex++];
  // The index has already moved on, so 1 here means the first line, for which the view slides its
  // bars in.
  view->ShowDialogue(line.GetContent().value_or(""), line.size, currentDialogueIndex == 1);
  view->SetExpression(line.expression);
}

void DialogueController::DialogueFinish() {
  firstLine.Stop();
  view->Finish();
  Notify(UITransitionEventId::HideDialog);
  FinishEvent();
}

}  // namespace Decor
