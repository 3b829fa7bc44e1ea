/*
 * Plays music and effects through two audio sources owned by one registered manager, and applies
 * the player's sound switches. Clips are looked up by id in audioClipTable and then played by
 * name. Awake must have registered the manager before the static entry points have an effect on
 * it. Fades change only the volume of the music source, while the switches change only its mute
 * flag, so neither undoes the other.
 */
#include "core/audio/audio_manager.h"

#include "engine/app/key_value_store.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"

namespace {

using enum AudioClipId;

constexpr std::pair<AudioClipId, const char*> kClipNames[] = {
    {DecorMusic, "DecorMusic"},
    {ItemApply, "ItemApply"},
    {ItemSelect, "ItemSelect"},
    {CoinFly, "CoinFly"},
    {CoinFlyUnlock, "CoinFlyUnlock"},
    {PanelIn, "PanelIn"},
    {PanelOut, "PanelOut"},
    {ClickFailed, "ClickFailed"},
    {BrightStart, "BrightStart"},
    {AddCoin, "AddCoin"},
    {LevelPass, "LevelPass"},
    {GameWin, "GameWin"},
    {GameFail, "GameFail"},
    {DecorComplete, "DecorComplete"},
    {PopupOpen, "PopupOpen"},
    {PopupClose, "PopupClose"},
    {DailyBonus, "DailyBonus"},
    {Purchased, "Purchased"},
    {AddGem, "AddGem"},
    {AddReward, "AddReward"},
    {ScrollRoomChage, "ScrollRoomChage"},
    {LoadingPaper, "LoadingPaper"},
    {PiggyBankCollect, "PiggyBankCollect"},
    {CollectLamp, "CollectLamp"},
};

}  // namespace

const char* NameOf(AudioClipId id) {
  // A linear search by id; an id without a row yields "?", which is what a warning from FindClip
  // would then show.
  const auto* row = std::ranges::find(kClipNames, id, [](const auto& entry) { return entry.first; });
  return row == std::end(kClipNames) ? "?" : row->second;
}

AudioClipTable ShippedAudioClips() { return {std::begin(kClipNames), std::end(kClipNames)}; }

void AudioManager::Awake() {
  // The first manager stays registered. A later one destroys its own entity and returns before it
  // can replace the instance.
  if (instance && instance != this) {
    entity.Destroy();
    return;
  }
  instance = this;
  entity.KeepAcrossScenes();
}

// The pointer refers to the entry inside audioClipTable, so it must not be kept beyond a change to
// that entry. Null means that the id has no clip, and the callers then play nothing.
const std::string* AudioManager::FindClip(AudioClipId key) const {
  const auto found = audioClipTable.find(key);
  if (found != audioClipTable.end()) return &found->second;
  Log::Warning("Audio Clip key {} is not exist", NameOf(key));
  return nullptr;
}

void AudioManager::Play_SFX(AudioClipId key) {
  if (instance) instance->PlaySFX(key);
}

void AudioManager::PlaySFX(AudioClipId key) {
  if (const std::string* clip = FindClip(key)) PlaySFX(*clip);
}

void AudioManager::PlaySFX(const std::string& clip) { PlaySFX(*effectsSource, clip); }

void AudioManager::PlaySFX(AudioSource& audioSource) { audioSource.Play(); }

void AudioManager::PlaySFX(AudioSource& audioSource, const std::string& clip) { audioSource.PlayOneShot(clip); }

void AudioManager::PlayMusic(AudioClipId key, bool forceReplay) {
  if (const std::string* clip = FindClip(key)) PlayMusic(*clip, forceReplay);
}

void AudioManager::PlayMusic(const std::string& clip, bool forceReplay) {
  // Tested before the clip is assigned, so an ignored request leaves the current clip in place.
  if (musicSource->IsPlaying() && !forceReplay) return;
  musicSource->clip = clip;
  musicSource->Play();
}

void AudioManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

void AudioManager::StopEffect() {
  if (effectsSource) effectsSource->Stop();
}

void AudioManager::SetMusicEnable(bool enabled) { musicSource->mute = !enabled; }

void AudioManager::SetEffectEnable(bool enabled) { effectsSource->mute = !enabled; }

Tween AudioManager::CrossOut(double duration, bool stop) {
  // The volume stays at 0 afterwards, and PlayMusic does not raise it, so music started later is
  // inaudible until CrossIn or another change of volume.
  return FadeMusic(0, duration).OnComplete(this, [this, stop] {
    if (stop) StopMusic();
  });
}

Tween AudioManager::CrossIn(double duration) { return FadeMusic(1, duration); }

Tween AudioManager::FadeMusic(double volume, double duration) {
  // The lambdas refer to the audio source itself, not to this local name, so the source has to
  // outlive the tween.
  AudioSource& source = *musicSource;
  return tween::To(
      source, [&source] { return source.volume; }, [&source](double value) { source.volume = value; }, volume,
      duration);
}

namespace AudioSettingInterface {

void SetMusicEnabled(bool flag) {
  // Board play has its own mute state in Sounds, which is set even when no manager is registered.
  if (AudioManager::instance) AudioManager::instance->SetMusicEnable(flag);
  Sounds::SetMusicMuted(!flag);
}

void SetSFXEnabled(bool flag) {
  if (AudioManager::instance) AudioManager::instance->SetEffectEnable(flag);
  Sounds::SetEffectsMuted(!flag);
}

void ApplyStoredSwitches() {
  // Only a stored 1 switches the sound on; a missing key counts as 1, and any other number
  // switches it off.
  SetMusicEnabled(KeyValueStore::GetInt(kMusicKey, 1) == 1);
  SetSFXEnabled(KeyValueStore::GetInt(kSfxKey, 1) == 1);
}

}  // namespace AudioSettingInterface
