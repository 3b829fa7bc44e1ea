/*
 * Turns queued window events into the state of one frame. Beginning a frame clears the last one's
 * presses, keys and text, then takes events up to the first press or release and leaves the rest
 * for later frames. The pointer's position and whether it is held carry over.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/run_static.h"
#include "engine/input/input_shield.h"

namespace engine {
namespace {

struct InputState {
  std::deque<InputEvent> queue;
  std::vector<Key> keys;
  std::string text;
  Vec2 position;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
};

auto& input = RunStatic<InputState>();

}  // namespace

int& InputShield::count = RunStatic(0);

Vec2 Input::PointerPosition() { return input.position; }

bool Input::PointerWentDown() { return input.wentDown; }

bool Input::PointerHeld() { return input.held; }

bool Input::PointerWentUp() { return input.wentUp; }

bool Input::KeyWentDown(Key key) { return std::ranges::find(input.keys, key) != input.keys.end(); }

const std::string& Input::TypedText() { return input.text; }

void Input::Queue(const InputEvent& event) { input.queue.push_back(event); }

// Pointer::Dispatch reads the same press flag, so it has to run before this for targets to get the
// press. The held state, the release and typed text stay visible.
void Input::ApplyShields() {
  if (!InputShield::IsUp()) return;
  input.wentDown = false;
  input.keys.clear();
}

// However fast a flick was, the game sees its press, its travel and its release in three frames.
void Input::BeginFrame() {
  using Kind = InputEvent::Kind;
  input.wentDown = input.wentUp = false;
  input.keys.clear();
  input.text.clear();
  const Vec2 startPosition = input.position;

  while (!input.queue.empty() && !input.wentDown && !input.wentUp) {
    const InputEvent& event = input.queue.front();
    switch (event.kind) {
      case Kind::PointerDown:
        input.position = event.position;
        // A second press while the pointer is held does not count as a new one.
        input.wentDown = !std::exchange(input.held, true);
        break;
      case Kind::PointerMove: input.position = event.position; break;
      case Kind::PointerUp:
        input.position = event.position;
        // The event stays queued: this frame shows the travel, and the next starts at this
        // position and takes the release.
        if (input.held && input.position != startPosition) return;
        input.wentUp = std::exchange(input.held, false);
        break;
      case Kind::Key: input.keys.push_back(event.key); break;
      case Kind::Text: input.text += event.text; break;
    }
    input.queue.pop_front();
  }
}

}  // namespace engine
