/*
 * Keeps the list of clips that should be sounding, timed by the unscaled game clock and the
 * lengths in sounds.json. Start appends an entry and returns its id, and Find turns that id back
 * into the entry for as long as it is listed. Entries leave through Stop or, when their time is
 * up, through DropEnded.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "engine/app/files.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"

namespace engine {
namespace {

struct State {
  std::vector<PlayingClip> playing;
  std::unordered_map<std::string, int> playCounts;
  std::uint64_t lastId = 0;
};
State& state = RunStatic<State>();

using Lengths = std::unordered_map<std::string, double>;

const Lengths& ClipLengths() {
  static const Lengths lengths = [] {
    // With exceptions off, a missing or malformed text parses to a value that is not an object, so
    // both cases end in the one error below. After a throw the static stays unset, and the next
    // call tries again.
    const auto list = nlohmann::json::parse(Resources::Text("sounds.json").value_or(""), nullptr, false);
    if (!list.is_object()) throw std::runtime_error("cannot read sounds.json in " + Resources::Folder().string());
    return list.get<Lengths>();
  }();
  return lengths;
}

}  // namespace

double PlayingClip::Elapsed() const { return Time::UnscaledNow() - startsAt; }

bool Playback::Exists(const std::string& clip) { return ClipLengths().contains(clip); }

std::uint64_t Playback::Start(const std::string& clip, double volume, bool loop, double delay) {
  const auto length = ClipLengths().find(clip);
  if (length == ClipLengths().end()) {
    Failures::Report("there is no sound " + clip);
    return 0;
  }
  ++state.playCounts[clip];
  // Ids count up from 1, which leaves 0 free to mean that nothing plays.
  state.playing.push_back({++state.lastId, clip, length->second, Time::UnscaledNow() + delay, volume, loop});
  return state.lastId;
}

void Playback::Stop(std::uint64_t id) {
  std::erase_if(state.playing, [id](const PlayingClip& each) { return each.id == id; });
}

// The pointer leads into the vector, where adding an entry can move them all and erasing one
// shifts those after it. Callers therefore keep the id and look it up again.
PlayingClip* Playback::Find(std::uint64_t id) {
  const auto found = std::ranges::find(state.playing, id, &PlayingClip::id);
  return found == state.playing.end() ? nullptr : &*found;
}

const std::vector<PlayingClip>& Playback::All() { return state.playing; }

int Playback::PlayCount(const std::string& clip) {
  const auto found = state.playCounts.find(clip);
  return found == state.playCounts.end() ? 0 : found->second;
}

void Playback::DropEnded() {
  // A clip of 2 seconds started at 10 with a delay of 0.5 goes at 12.5. While it waits its elapsed
  // time is negative, so it stays.
  std::erase_if(state.playing, [](const PlayingClip& each) { return !each.loop && each.Elapsed() >= each.length; });
}

}  // namespace engine
