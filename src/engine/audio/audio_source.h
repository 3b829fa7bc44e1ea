#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/entity.h"

namespace engine {

/// Plays shipped clips by name. An unknown name is reported as a failure.
/// Whether it is playing follows game time, so a run is the same with and without an audio device.
class AudioSource : public Component {
 public:
  /// Plays `clip` from its start, in place of what it played before.
  void Play();
  /// Plays a clip once, on top of whatever is sounding.
  void PlayOneShot(const std::string& name);
  void Stop();
  bool IsPlaying() const;

  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  std::string clip;
  bool loop = false;
  bool mute = false;
  double volume = 1;

 private:
  double Level() const { return mute ? 0 : volume; }

  std::uint64_t voice = 0;
  std::vector<std::uint64_t> oneShots;
};

}  // namespace engine
