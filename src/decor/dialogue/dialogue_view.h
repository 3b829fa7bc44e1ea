#pragma once

#include <string>

#include "core/ui/ui_edge_snap_position.h"
#include "decor/dialogue/dialogue.h"

class Character;

/// Shows a dialogue: two bars, the speaker, and the line as it is typed. It is inactive between sequences.
class DialogueView : public Component {
 public:
  struct Speaker {
    Ref<Character> figure;
    Ref<Entity> name;  ///< Their side of the name plate.
  };

  void ShowDialogue(std::string content, DialogueSide side, bool isFirstDialog);
  /// Of whoever speaks the line on show.
  void SetExpression(std::string_view name) const;
  /// Slides the bars out, and then deactivates the view.
  void Finish();
  /// Keeps the view up for a new sequence, even if it was on its way out.
  void Open();

  void Awake() override;

  Ref<Image> panel;  ///< The full-screen tap area, with an `EventTrigger`.
  Ref<Entity> topPanel;
  Ref<Entity> botPanel;
  Ref<Button> skipButton;
  Speaker leftCharacter;
  Speaker rightCharacter;
  Ref<Text> dialogText;
  Ref<Entity> charName;
  Ref<Entity> textBg;
  double characterInterval = 0.1;

  Action<> OnDialogueCloseAction;  ///< A tap on a line that is fully shown.
  Action<> OnSkipAction;

 private:
  void OnPointerDown();
  void SlideBarsIn();
  void SetLineActive(bool active);
  void ShowSpeaker(const Speaker& speaker);
  static void HideSpeaker(const Speaker& speaker);
  Routine Type(double delay, Ref<Character> speaker);
  void StopTyping();

  UIEdgeSnapPosition topPanelSnapPos;
  UIEdgeSnapPosition botPanelSnapPos;
  std::string currentContent;
  RoutineHandle typing;
  Ref<Character> currentSpeaker;
  double nextTapTime = 0;
  bool canTap = false;  ///< From the first line until the view closes.
  bool isOpening = false;
  bool isClosing = false;
  bool isAppendingCharacter = false;
};
