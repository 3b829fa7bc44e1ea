/*
 * Plays one line of dialogue at a time between two bars that slide in for the first line and out
 * at the end. Open resets the view, ShowDialogue lays out a line and starts the Type routine, and
 * a tap either uncovers the rest or asks for the next line through OnDialogueCloseAction. The
 * flags canTap, isOpening and isClosing decide whether a tap counts, and currentSpeaker is the
 * figure that talks.
 */
#include "decor/dialogue/dialogue_view.h"

#include "core/text/custom_localization.h"
#include "core/ui/character.h"
#include "engine/text/markup.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

constexpr double kBarSlideTime = 0.5;
constexpr double kFirstLineDelay = 0.75;
constexpr double kLaterLineDelay = 0.5;
constexpr double kSpeakerPopTime = 0.25;
constexpr double kTapPause = 0.2;

}  // namespace

void DialogueView::Awake() {
  panel->color = kClear;
  panel->entity.Get<EventTrigger>()->pointerDown.Add(this, [this](const PointerEvent&) { OnPointerDown(); });
  skipButton->onClick.Add(this, [this] {
    if (isClosing) return;
    // Finish comes first and sets isClosing, so a further Finish called from the skip action
    // returns at once.
    Finish();
    OnSkipAction();
  });
  topPanelSnapPos = UIEdgeSnapPosition(*topPanel, {0, 1.2});
  botPanelSnapPos = UIEdgeSnapPosition(*botPanel, {0, -1.2});
}

void DialogueView::Open() {
  entity.SetActive(true);
  StopTyping();
  canTap = isOpening = isClosing = false;
  for (Entity* bar : {topPanel, botPanel}) {
    // A closing slide may still be running, and its end would deactivate the view that has just
    // been opened.
    tween::Kill(*bar);
    bar->SetActive(false);
  }
}

void DialogueView::ShowDialogue(std::string content, DialogueSide side, bool isFirstDialog) {
  // An empty text becomes an underscore, so that there is still something to show and type.
  currentContent = content.empty() ? "_" : std::move(content);
  if (isFirstDialog) SlideBarsIn();
  // This must come before ShowSpeaker, as it silences the speaker of the previous line, and before
  // visibleCharacters is set to 0, as it uncovers the text.
  StopTyping();

  // The whole line is laid out at once and uncovered, so that no word jumps to the next row while it is typed.
  CustomLocalization::Show(*dialogText, currentContent);
  dialogText->visibleCharacters = 0;

  const bool right = side == DialogueSide::Right;
  HideSpeaker(right ? leftCharacter : rightCharacter);
  ShowSpeaker(right ? rightCharacter : leftCharacter);
  typing = StartRoutine(Type(isFirstDialog ? kFirstLineDelay : kLaterLineDelay, currentSpeaker));
}

void DialogueView::SetExpression(std::string_view name) const { currentSpeaker->SetExpression(name); }

void DialogueView::SlideBarsIn() {
  canTap = isOpening = true;
  SetLineActive(true);
  for (const UIEdgeSnapPosition* bar : {&topPanelSnapPos, &botPanelSnapPos}) {
    bar->target->SetActive(true);
    bar->SetPositionVisibility(false);
  }
  topPanelSnapPos.Show(kBarSlideTime);
  botPanelSnapPos.Show(kBarSlideTime).OnComplete(this, [this] { isOpening = false; });
}

void DialogueView::SetLineActive(bool active) {
  textBg->SetActive(active);
  dialogText->entity.SetActive(active);
  charName->SetActive(active);
}

void DialogueView::ShowSpeaker(const Speaker& speaker) {
  speaker.name->SetActive(true);
  // A speaker who keeps the floor stays as they are; only a change of speaker makes the figure pop
  // in.
  if (std::exchange(currentSpeaker, speaker.figure) == speaker.figure) return;
  Entity& figure = speaker.figure->entity;
  figure.SetLocalScale({0.925, 0.875});
  tween::Scale(figure, 1, kSpeakerPopTime).SetDelay(kSpeakerPopTime).SetEase(Ease::OutBack).OnStart(figure, [&figure] {
    figure.SetActive(true);
  });
}

void DialogueView::HideSpeaker(const Speaker& speaker) {
  // The pop-in waits 0.25 seconds before it activates the figure, so one still pending has to be
  // killed or it would bring the hidden speaker back.
  tween::Kill(speaker.figure->entity);
  speaker.figure->entity.SetActive(false);
  speaker.name->SetActive(false);
}

Routine DialogueView::Type(double delay, Ref<Character> speaker) {
  co_await Seconds(delay);
  isAppendingCharacter = true;
  speaker->SetTalking(true);
  // Markup is left out of the count, so that each step uncovers a character the player can see.
  const auto length = static_cast<int>(ParseMarkup(currentContent).characters.size());
  for (int typed = 1; typed <= length; ++typed) {
    dialogText->visibleCharacters = typed;
    co_await Seconds(characterInterval);
  }
  StopTyping();
}

void DialogueView::StopTyping() {
  typing.Stop();
  isAppendingCharacter = false;
  dialogText->visibleCharacters = -1;
  if (currentSpeaker) currentSpeaker->SetTalking(false);
}

void DialogueView::OnPointerDown() {
  // A tap at 10.0 seconds makes the view deaf until 10.2, so a quick double tap does not both
  // complete a line and skip past it.
  if (!canTap || isOpening || isClosing || Time::Now() < nextTapTime) return;
  nextTapTime = Time::Now() + kTapPause;
  if (isAppendingCharacter) {
    StopTyping();
  } else {
    OnDialogueCloseAction();
  }
}

void DialogueView::Finish() {
  if (isClosing || !IsActiveAndEnabled()) return;
  isClosing = true;
  canTap = false;
  StopTyping();
  SetLineActive(false);
  HideSpeaker(leftCharacter);
  HideSpeaker(rightCharacter);
  // ShowSpeaker compares with this. Were it kept, the same speaker opening the next dialogue would
  // count as already on show and stay hidden.
  currentSpeaker = nullptr;

  topPanelSnapPos.SetPositionVisibility(true);
  botPanelSnapPos.SetPositionVisibility(true);
  topPanelSnapPos.Hide(kBarSlideTime).OnComplete(this, [this] { topPanel->SetActive(false); });
  // Both bars take equally long, and the end of this one closes the whole view and lets Finish
  // work again.
  botPanelSnapPos.Hide(kBarSlideTime).OnComplete(this, [this] {
    botPanel->SetActive(false);
    entity.SetActive(false);
    isClosing = false;
  });
}
