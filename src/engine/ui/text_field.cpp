/*
 * Edits a UTF-8 string from the frame's input while focused, then shows it in the label with a
 * caret that is visible for half of each second.
 */
#include "engine/ui/text_field.h"

#include "engine/base/time.h"
#include "engine/input/input.h"

namespace engine {
namespace {

void RemoveLastCharacter(std::string& text) {
  // Continuation bytes have the form 10xxxxxx. They go first, then the lead byte, so a two-byte
  // "é" disappears whole.
  const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!text.empty() && continues(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Update() {
  if (focused) {
    if (Input::KeyWentDown(Key::Backspace)) RemoveLastCharacter(text);
    // Typed text that would pass the limit is dropped whole, since a cut could split a character.
    if (text.size() + Input::TypedText().size() <= maxBytes) text += Input::TypedText();
    const bool pressedElsewhere = Input::PointerWentDown() && Pointer::TargetAt(Input::PointerPosition()) != &entity;
    focused = !Input::KeyWentDown(Key::Enter) && !pressedElsewhere;
  }
  const bool caretShows = focused && std::fmod(Time::UnscaledNow(), 1) < 0.5;
  label->SetText(caretShows ? text + "|" : text);
}

}  // namespace engine
