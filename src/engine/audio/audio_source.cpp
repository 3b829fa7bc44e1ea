/*
 * Holds ids of clips started in Playback, one main voice and any number of one-shots, and passes
 * the component's settings on to them in LateUpdate.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"

namespace engine {

void AudioSource::Play() {
  // The old voice ends even when nothing new can start, as with an empty clip name or an inactive
  // entity.
  Playback::Stop(voice);
  voice = clip.empty() || !entity.ActiveInHierarchy() ? 0 : Playback::Start(clip, Level(), loop);
}

void AudioSource::PlayOneShot(const std::string& name) {
  if (entity.ActiveInHierarchy()) oneShots.push_back(Playback::Start(name, Level()));
}

void AudioSource::Stop() {
  Playback::Stop(std::exchange(voice, 0));
  for (const std::uint64_t id : oneShots) Playback::Stop(id);
  oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return Playback::Find(voice) != nullptr || std::ranges::any_of(oneShots, &Playback::Find);
}

void AudioSource::LateUpdate() {
  if (PlayingClip* playing = voice != 0 ? Playback::Find(voice) : nullptr) {
    playing->volume = Level();
    playing->loop = loop;
  } else {
    voice = 0;
  }
  // Ended ids must go first, because the loop below uses what Find returns without a null check.
  std::erase_if(oneShots, [](std::uint64_t id) { return Playback::Find(id) == nullptr; });
  for (const std::uint64_t id : oneShots) Playback::Find(id)->volume = Level();
}

}  // namespace engine
