/*
 * Plays effects and music that no entity owns, on top of Playback. Effects are remembered with
 * their cap id and starting frame, so that they can be capped, muted and stopped as a group. Music
 * keeps a single voice and moves its volume a little on each Update. That Update also drops ended
 * clips, first from Playback and then from the effects, before the music looks for its own voice.
 */
#include "engine/audio/sounds.h"

#include <algorithm>

#include "engine/audio/playback.h"
#include "engine/base/math.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"

namespace engine {
namespace {

struct Effect {
  std::uint64_t id;
  bool loop;
  std::string capId;
  std::int64_t frame;
};

struct Effects {
  std::vector<Effect> playing;
  bool muted = false;
  bool off = false;
};

// One piece sounds at a time: the old one fades out, then the new one fades in.
class Music {
 public:
  void Change(std::vector<std::string> clips, double fadeSeconds) {
    // Asking again for the playlist that is already set changes nothing, so the piece is not
    // restarted.
    if (clips == playlist) return;
    playlist = std::move(clips);
    next = 0;
    leaving = Playback::Find(voice) != nullptr;
    // A change between two pieces shares the time: with 1 second, the old one takes 0.5 to fade
    // out and the new one 0.5 to fade in. When only one fade is needed, it gets the whole time.
    const double each = leaving && !playlist.empty() ? fadeSeconds / 2 : fadeSeconds;
    // A step of 1 covers the full range in one Update, which also avoids a division by zero.
    fadeStep = each > 0 ? Time::kStep / each : 1;
    if (leaving) return;
    level = 0;
    StartNext();
  }

  void Update() {
    level = MoveTowards(level, leaving ? 0 : 1, fadeStep);
    if (leaving && level == 0) Playback::Stop(voice);
    // Reached when the fade-out has just stopped the voice, and also when a clip has ended by
    // itself; in that case the level stays up and the next clip follows without a fade. An unknown
    // clip leaves the voice at 0, so it is not tried again on every Update.
    if (voice != 0 && Playback::Find(voice) == nullptr) StartNext();
    if (PlayingClip* playing = Playback::Find(voice)) playing->volume = muted ? 0 : level;
  }

  bool muted = false;

 private:
  void StartNext() {
    leaving = false;
    // A single clip loops inside Playback. With several, the index wraps, so three clips play as
    // 0, 1, 2, 0.
    voice = playlist.empty() ? 0 : Playback::Start(playlist[next++ % playlist.size()], 0, playlist.size() == 1);
  }

  std::vector<std::string> playlist;
  std::size_t next = 0;
  std::uint64_t voice = 0;
  double level = 0;
  double fadeStep = 1;
  bool leaving = false;
};

Effects& effects = RunStatic<Effects>();
Music& music = RunStatic<Music>();

double EffectVolume() { return effects.muted ? 0 : 1; }

Voice StartEffect(const std::string& clip, bool loop, double delay, const std::string& capId) {
  if (effects.off) return {};
  // A muted effect still starts, at volume 0, so unmuting lets the rest of it be heard.
  const std::uint64_t id = Playback::Start(clip, EffectVolume(), loop, delay);
  if (id != 0) effects.playing.push_back({id, loop, capId, Time::Frame()});
  return Voice(id);
}

}  // namespace

Voice::operator bool() const { return Playback::Find(id) != nullptr; }

void Voice::Stop() const { Playback::Stop(id); }

bool Sounds::Exists(const std::string& clip) { return Playback::Exists(clip); }

Voice Sounds::Play(const std::string& clip, bool loop, double delay) { return StartEffect(clip, loop, delay, {}); }

Voice Sounds::PlayCapped(const std::string& clip, const std::string& capId) {
  int sounding = 0;
  for (const Effect& effect : effects.playing) {
    // The counter rises only for effects of this cap id from earlier frames. With two of them
    // listed a third may start; with three, the last brings the count to 3 and nothing plays.
    if (effect.capId == capId && (effect.frame == Time::Frame() || ++sounding >= kCapacity)) return {};
  }
  return StartEffect(clip, false, 0, capId);
}

void Sounds::PlayMusic(std::vector<std::string> playlist, double fadeSeconds) {
  music.Change(std::move(playlist), fadeSeconds);
}

void Sounds::StopMusic(double fadeSeconds) { music.Change({}, fadeSeconds); }

void Sounds::SetMusicMuted(bool muted) { music.muted = muted; }

void Sounds::SetEffectsMuted(bool muted) {
  effects.muted = muted;
  for (const Effect& effect : effects.playing) {
    if (PlayingClip* playing = Playback::Find(effect.id)) playing->volume = EffectVolume();
  }
}

void Sounds::SetEffectsOff(bool off) { effects.off = off; }

void Sounds::StopEffects() {
  // The entries stay listed until the next Update finds their ids gone.
  for (const Effect& effect : effects.playing) Playback::Stop(effect.id);
}

int Sounds::PlayCount(const std::string& clip) { return Playback::PlayCount(clip); }

void Sounds::Update() {
  Playback::DropEnded();
  std::erase_if(effects.playing, [](const Effect& effect) { return Playback::Find(effect.id) == nullptr; });
  music.Update();
}

int Sounds::LoopCount() {
  // An entry can outlast its clip until the next Update, so each loop is looked up again here.
  return static_cast<int>(std::ranges::count_if(
      effects.playing, [](const Effect& effect) { return effect.loop && static_cast<bool>(Voice(effect.id)); }));
}

void Sounds::StopLoops() {
  // Also lets effects start again after SetEffectsOff.
  effects.off = false;
  for (const Effect& effect : effects.playing) {
    if (effect.loop) Playback::Stop(effect.id);
  }
}

}  // namespace engine
