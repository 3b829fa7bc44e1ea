/*
 * Makes the sound device follow a list of playing clips, told apart by id. Follow first drops
 * channels whose clips have left the list, then passes short clips to FollowEffect, which plays
 * decoded chunks on numbered channels. At most one long clip goes to FollowStream, which plays it
 * as music. When the device did not open, Follow and SetPaused do nothing.
 */
#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/files.h"
#include "engine/base/first_use.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr double kLongestDecodedSeconds = 10;
constexpr double kTailSeconds = 0.1;
constexpr int kStopFadeMilliseconds = 40;

std::string FileOf(const std::string& clip) { return Resources::Folder() / "sounds" / (clip + ".ogg"); }

int DeviceVolume(double volume) { return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME); }

void ReportUnreadable(const std::string& clip) {
  Failures::Report("cannot read the sound " + clip + ": " + Mix_GetError());
}

// The system's sound libraries fill standard error with their search for a device, so it is closed to them meanwhile.
bool OpenDeviceQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  const bool opened = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return opened;
}

}  // namespace

Mixer::Mixer() : open(OpenDeviceQuietly()) {
  if (open) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    Log::Info("playing without sound: {}", Mix_GetError());
  }
}

Mixer::~Mixer() {
  if (open) {
    // Music and chunks have to be freed before SDL_mixer is closed.
    FollowStream(nullptr);
    for (const auto& [clip, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow(std::span<const PlayingClip> clips) {
  if (!open) return;
  // The device lags a little behind the game, so a clip that has run its course is left to ring out.
  std::erase_if(channels, [&](const auto& entry) {
    if (std::ranges::find(clips, entry.first, &PlayingClip::id) != clips.end()) return false;
    const Channel& channel = entry.second;
    if (channel.number >= 0 && !channel.nearItsEnd) Mix_FadeOutChannel(channel.number, kStopFadeMilliseconds);
    return true;
  });

  const PlayingClip* streamed = nullptr;
  for (const PlayingClip& playing : clips) {
    // A clip still ahead of its start gets no entry, so it counts as new when its time comes.
    if (playing.Elapsed() < 0) continue;
    if (playing.length <= kLongestDecodedSeconds) {
      FollowEffect(playing);
    } else if (playing.volume > 0) {
      streamed = &playing;
    }
  }
  FollowStream(streamed);
}

void Mixer::FollowEffect(const PlayingClip& playing) {
  const auto [entry, isNew] = channels.try_emplace(playing.id);
  Channel& channel = entry->second;
  // With a length of 2 s and 1.95 s elapsed, 0.05 s remain, so Follow will let the clip ring out
  // instead of fading it.
  channel.nearItsEnd = !playing.loop && playing.length - playing.Elapsed() < kTailSeconds;

  // Only a clip's first call can start it. A loop starts even when silent, as its volume may rise
  // later; a single clip that is silent then stays unplayed.
  Mix_Chunk* starting = isNew && (playing.volume > 0 || playing.loop) ? Decoded(playing.clip) : nullptr;
  if (starting != nullptr) {
    const int number = Mix_GroupAvailable(-1);
    // A channel falls free when its clip ends, though that clip's entry may still hold the number.
    // The entry loses it here, or it would go on setting the new clip's volume. With no channel
    // free the number is -1 and the new clip stays unheard.
    for (auto& [id, other] : channels) {
      if (other.number == number) other.number = -1;
    }
    channel.number = number;
  }
  if (channel.number < 0) return;
  Mix_Volume(channel.number, DeviceVolume(playing.volume));
  if (starting != nullptr) Mix_PlayChannel(channel.number, starting, playing.loop ? -1 : 0);
}

void Mixer::FollowStream(const PlayingClip* playing) {
  if (playing != nullptr) Mix_VolumeMusic(DeviceVolume(playing->volume));
  const std::uint64_t id = playing != nullptr ? playing->id : 0;
  // The id is stored before loading, so an unreadable file is not tried again on each call. Id 0
  // stands for no stream.
  if (std::exchange(streamId, id) == id) return;

  Mix_FreeMusic(static_cast<Mix_Music*>(std::exchange(stream, nullptr)));
  if (playing == nullptr) return;
  Mix_Music* music = Mix_LoadMUS(FileOf(playing->clip).c_str());
  stream = music;
  if (music == nullptr) {
    ReportUnreadable(playing->clip);
    return;
  }
  // For music 1 means playing once, where Mix_PlayChannel takes 0. A loop of 12 s joined after 30
  // s starts at 6 s.
  Mix_FadeInMusicPos(music, playing->loop ? -1 : 1, 0, std::fmod(playing->Elapsed(), playing->length));
}

Mix_Chunk* Mixer::Decoded(const std::string& clip) {
  // A failed load stays in the map as null, so it is reported once and not repeated.
  const auto [entry, isNew] = chunks.try_emplace(clip);
  if (isNew) {
    const FirstUses::Timer timer("sound {}", clip);
    entry->second = Mix_LoadWAV(FileOf(clip).c_str());
    if (entry->second == nullptr) ReportUnreadable(clip);
  }
  return entry->second;
}

void Mixer::SetPaused(bool paused) const {
  if (!open) return;
  (paused ? Mix_Pause : Mix_Resume)(-1);
  (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace engine
