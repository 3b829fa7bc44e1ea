#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/audio/playback.h"

struct Mix_Chunk;

namespace engine {

/// The audio device. Where there is none, it says so once and stays silent.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Starts, stops and levels what the device plays so that it matches the list. Short clips are decoded once and
  /// kept. Long ones are streamed, and of those only the newest that is not silent is heard.
  void Follow(std::span<const PlayingClip> clips);
  void SetPaused(bool paused) const;

 private:
  struct Channel {
    int number = -1;  ///< -1 when the clip is not sounding on the device.
    bool nearItsEnd = false;
  };

  void FollowEffect(const PlayingClip& playing);
  void FollowStream(const PlayingClip* playing);
  Mix_Chunk* Decoded(const std::string& clip);

  bool open = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::uint64_t, Channel> channels;
  std::uint64_t streamId = 0;
  void* stream = nullptr;
};

}  // namespace engine
