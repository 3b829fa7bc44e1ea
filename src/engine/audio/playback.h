#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One clip that sounds, or waits to, by the game's clock.
struct PlayingClip {
  std::uint64_t id = 0;
  std::string clip;
  double length = 0;
  double startsAt = 0;  ///< In unscaled game time.
  double volume = 1;
  bool loop = false;

  /// Negative while it waits.
  double Elapsed() const;
};

/// What ought to be heard now. The audio device follows this list and never answers back, so a run is the same with
/// and without one.
class Playback {
 public:
  static bool Exists(const std::string& clip);

  /// The new playing's id, or 0 for an unknown clip, which is reported as a failure.
  static std::uint64_t Start(const std::string& clip, double volume, bool loop = false, double delay = 0);
  static void Stop(std::uint64_t id);
  /// Null once it has ended. Good until the next start or stop.
  static PlayingClip* Find(std::uint64_t id);
  /// Oldest first.
  static const std::vector<PlayingClip>& All();
  static int PlayCount(const std::string& clip);

  static void DropEnded();
};

}  // namespace engine
