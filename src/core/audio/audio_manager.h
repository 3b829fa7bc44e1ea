#pragma once

#include <map>
#include <string>

#include "core/audio/audio_clip_id.h"
#include "core/prelude.h"

namespace engine {
class AudioSource;
}

using AudioClipTable = std::map<AudioClipId, std::string>;
AudioClipTable ShippedAudioClips();

/// Plays the music of the start and home screens and the sounds outside board play. It lives for the whole run.
class AudioManager : public Component {
 public:
  /// The registered manager; it neither finds nor makes one.
  static Ref<AudioManager> Instance() { return instance; }
  static inline Ref<AudioManager> instance;

  /// Silent when there is no manager.
  static void Play_SFX(AudioClipId key);
  void PlaySFX(AudioClipId key);
  void PlaySFX(const std::string& clip);
  static void PlaySFX(AudioSource& audioSource);
  static void PlaySFX(AudioSource& audioSource, const std::string& clip);

  /// Music that is playing goes on, whichever it is, unless `forceReplay` is set.
  void PlayMusic(AudioClipId key, bool forceReplay = false);
  void PlayMusic(const std::string& clip, bool forceReplay = false);
  void StopMusic();
  void StopEffect();
  void SetMusicEnable(bool enabled);
  void SetEffectEnable(bool enabled);

  Tween CrossOut(double duration, bool stop);
  /// Only raises the volume; it starts nothing.
  Tween CrossIn(double duration);

  void Awake() override;

  AudioClipTable audioClipTable;
  Ref<AudioSource> effectsSource;
  Ref<AudioSource> musicSource;

 private:
  const std::string* FindClip(AudioClipId key) const;
  Tween FadeMusic(double volume, double duration);
};

/// Switches music or effects for the manager and for board play at once.
namespace AudioSettingInterface {

/// Where the switches are kept in the key-value store; 1 is on, and the default.
constexpr const char* kMusicKey = "music_enabled";
constexpr const char* kSfxKey = "sfx_enabled";

void SetMusicEnabled(bool flag);
void SetSFXEnabled(bool flag);
void ApplyStoredSwitches();

}  // namespace AudioSettingInterface
