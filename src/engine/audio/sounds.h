#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One playing of an effect; false when nothing was played or it has ended.
class Voice {
 public:
  Voice() = default;
  explicit Voice(std::uint64_t id) : id(id) {}

  explicit operator bool() const;
  void Stop() const;

 private:
  std::uint64_t id = 0;
};

/// Effects and music that belong to no object. An unknown clip is reported as a failure.
class Sounds {
 public:
  /// How many effects of one cap id sound at once.
  static constexpr int kCapacity = 3;

  static bool Exists(const std::string& clip);

  /// A looping effect sounds until it is stopped or the scene changes.
  static Voice Play(const std::string& clip, bool loop = false, double delay = 0);
  /// Plays nothing while `capId` is at its capacity, or has already played in this frame.
  static Voice PlayCapped(const std::string& clip, const std::string& capId);

  /// Fades over to the first clip, then plays the clips in turn, round and round.
  static void PlayMusic(std::vector<std::string> playlist, double fadeSeconds = 1);
  static void StopMusic(double fadeSeconds = 1);

  static void SetMusicMuted(bool muted);
  static void SetEffectsMuted(bool muted);
  /// While off, which is at most until the scene changes, no effect starts.
  static void SetEffectsOff(bool off);
  static void StopEffects();

  /// How often a clip has been started in this run, here or by an `AudioSource`.
  static int PlayCount(const std::string& clip);
  /// How many looping effects are sounding.
  static int LoopCount();

 private:
  friend class Engine;
  static void Update();
  static void StopLoops();
};

}  // namespace engine
