#pragma once

#include <vector>

#include "core/prelude.h"
#include "decor/dialogue/dialogue.h"

class DialogueView;

namespace Decor {

/// Runs a sequence of lines, and tells the home scene when it starts and ends.
class DialogueController : public Component {
 public:
  void Initialize();
  /// The HUD goes at once and the first line comes after the delay. An empty sequence ends at once.
  void ShowDialogues(const std::vector<Dialogue>& dialogues, double delayTime);
  /// Appends lines to the running sequence.
  void CombineCurrentWithDialogs(const std::vector<Dialogue>& dialogues);
  void ShowNextDialogue();
  void DialogueFinish();

  Ref<DialogueView> view;
  Event<> StartEvent;
  Event<> FinishEvent;

 private:
  std::vector<Dialogue> currentDialogueList;
  std::size_t currentDialogueIndex = 0;  ///< The number of lines that have started.
  RoutineHandle firstLine;
};

}  // namespace Decor
