/*
 * Holds the running tweens and moves them once a frame. AdvanceTweens adds the frame's time to
 * each tween in the list and calls Seek, which starts it after its delay, shows the value for that
 * time and completes it at the end. A sequence is a tween with parts: it owns them and seeks them
 * to its own position, backwards too, so they need no clock of their own. Killing only sets a
 * flag; dead tweens are freed after the loop in AdvanceTweens, which lets callbacks kill or create
 * tweens.
 */
#include "engine/motion/tween.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/entity.h"

namespace engine {
namespace detail {

/// A tween or, when it has `parts`, a sequence. It can be put at any time, which is how a sequence loops its parts.
struct TweenState : Tracked {
  struct Part {
    double at = 0;
    std::unique_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !killed && target; }
  // Leaves out the delay. Being infinite for endless loops, it keeps Seek from ever reaching the
  // end.
  double PlayTime() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }

  /// `time` includes the delay.
  void Seek(double time) {
    time -= delay;
    const bool early = time < -kTimeTolerance;
    // Before its first start a tween ignores early times; after it, an early time puts it back to
    // its start, which is how Rewind works.
    if (!IsAlive() || (early && !started)) return;
    // Happens once, even if a sequence loops: later passes reuse the start value that `begin`
    // read. `onStart` may kill the tween, hence the second check.
    if (!std::exchange(started, true)) {
      onStart();
      if (IsAlive() && begin) apply = begin();
    }

    const bool atEnd = !early && time >= PlayTime() - kTimeTolerance;
    // Seeking back clears `finished`, so a part completes again in the next pass.
    const bool wasAtEnd = std::exchange(finished, atEnd);
    // Snapping to the exact end makes the last value exact, though the summed frame times may fall
    // just short.
    time = atEnd ? PlayTime() : std::max(time, 0.0);
    // The second test matters for a duration of 0, where the time is 0 both before and at the end.
    if (std::exchange(shownTime, time) != time || wasAtEnd != atEnd) ShowTime(time, early);
    if (atEnd && !wasAtEnd && IsAlive()) Complete();
  }

  void Complete() {
    // A nested part stays alive, because its sequence may rewind it and play it again.
    killed = !nested;  // Before the callback, which may ask whether its target is still tweening.
    onComplete();
  }

  void ShowTime(double time, bool early) {
    // At the end the division would give one pass too many: 3 passes of 1 s end at time 3, in pass
    // 2.
    const int newPass = finished ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
    // A long frame may cross several passes. A sequence plays each to its end, so that its parts
    // complete and their callbacks run; a plain tween can jump.
    for (; pass < newPass && !parts.empty(); ++pass) {
      ShowPosition(IsBackwards() ? 0 : duration);
      if (loopType == LoopType::Restart) Rewind();
    }
    pass = newPass;
    const double within = finished ? duration : time - pass * duration;
    // With a duration of 2 and Yoyo, time 3.5 lies in pass 1, 1.5 into it, and shows position 0.5.
    ShowPosition(IsBackwards() ? duration - within : within);
    // Position 0 is not before the start of a part placed at 0, so the parts are sent back
    // explicitly.
    if (early) Rewind();
  }

  bool IsBackwards() const { return loopType == LoopType::Yoyo && pass % 2 == 1; }

  void ShowPosition(double position) {
    const double progress = duration > 0 ? position / duration : finished ? 1 : 0;
    // A curve with keys takes the place of the ease. A sequence has no `apply`, so neither affects
    // it.
    if (apply && IsAlive()) apply(curve.IsEmpty() ? Eased(ease, progress) : curve.Evaluate(progress));
    for (std::size_t i = 0; i < parts.size() && IsAlive(); ++i) {
      // Going backwards, the earlier part comes last, so its value stands where two parts drive
      // the same thing.
      const Part& part = parts[IsBackwards() ? parts.size() - 1 - i : i];
      part.tween->Seek(position - part.at);
    }
  }

  void Rewind() {
    // In reverse, so the earliest start value is written last: after moves from 0 to 10 and 10 to
    // 20, the object ends at 0.
    for (auto part = parts.rbegin(); part != parts.rend() && IsAlive(); ++part) part->tween->Seek(-1);
  }

  Ref<const Tracked> target;
  Ref<const Entity> entity;  ///< The target, or the entity it sits on.
  std::function<std::function<void(double)>()> begin;
  std::function<void(double)> apply;
  Action<> onStart;
  Action<> onComplete;
  std::vector<Part> parts;  ///< In order of `at`.
  Curve curve;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  // Lies outside the times that Seek shows, which are never negative, so the first one is always
  // shown.
  double shownTime = -1;
  double lastAppendAt = 0;
  int loops = 1;
  int pass = 0;
  bool unscaled = false;
  bool nested = false;
  bool started = false;
  bool finished = false;
  bool killed = false;
};

namespace {

// In order of creation. A tween that a sequence has taken over leaves an empty place.
auto& tweens = RunStatic<std::vector<std::unique_ptr<TweenState>>>();

template <class Matches>
void KillWhere(TweenState* state, const Matches& matches) {
  if (state == nullptr) return;
  // Only ever sets the flag. Parts are tested by their own target, so one can be killed while its
  // sequence plays on.
  state->killed |= matches(*state);
  for (const auto& part : state->parts) KillWhere(part.tween.get(), matches);
}

template <class Matches>
void KillWhere(const Matches& matches) {
  for (const auto& state : tweens) KillWhere(state.get(), matches);
}

TweenState& NewTween(const Tracked& target) {
  TweenState& state = *tweens.emplace_back(std::make_unique<TweenState>());
  state.target = &target;
  const auto* component = dynamic_cast<const Component*>(&target);
  // Null for a target that is neither an entity nor a component; KillTree and KillAllInScene pass
  // over such tweens.
  state.entity = component != nullptr ? &component->entity : dynamic_cast<const Entity*>(&target);
  return state;
}

}  // namespace

void AdvanceTweens() {
  // A tween that a callback makes first moves in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Callbacks may add tweens and so move the list's storage, but not the state this points to.
    TweenState* state = tweens[i].get();
    if (state == nullptr) continue;
    state->elapsed += state->unscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
      state->Seek(state->elapsed);
    } catch (const std::exception& error) {
      // A tween that throws is dropped by itself; the others still advance.
      state->killed = true;
      Failures::Report(fmt::format("tween of {}: {}", state->entity ? state->entity->Path() : "a value", error.what()));
    }
  }
  std::erase_if(tweens, [](const auto& state) { return !state || !state->IsAlive(); });
}

void DropTweens() { tweens.clear(); }

}  // namespace detail

using detail::TweenState;

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (state) state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  // Never negative, so the -1 that Rewind seeks to lies before the start of any part.
  if (state) state->delay = std::max(seconds, 0.0);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state) return *this;
  // Negative counts loop for ever.
  state->loops = count == 0 ? 1 : count;
  state->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
  if (state) state->onStart = {owner, std::move(callback)};
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  return OnComplete({owner, std::move(callback)});
}

Tween Tween::OnComplete(Action<> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsAlive(); }

void Tween::Kill() const {
  if (state) state->killed = true;
}

Sequence::Sequence(const Tracked& target) : Tween(detail::NewTween(target)) {}

Sequence Sequence::Append(Tween tween) const {
  if (!state) return *this;
  // Fixes where Join will place its tweens: after a 1 s tween joined by a 2 s one, the next Append
  // starts at 2.
  state->lastAppendAt = state->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return state ? Insert(state->lastAppendAt, tween) : *this; }

Sequence Sequence::Insert(double time, Tween tween) const {
  if (!state || !tween.state || tween.state->nested) return *this;
  TweenState& part = *tween.state;
  part.nested = true;
  part.loops = std::max(part.loops, 1);  // A timeline has an end.
  // Comes after the loop count is limited, or an endless part would make this infinite. A part of
  // 2 s with 2 loops and a delay of 0.5, inserted at 1, ends at 5.5.
  state->duration = std::max(state->duration, time + part.delay + part.PlayTime());

  const auto owned = std::ranges::find_if(detail::tweens, [&](const auto& other) { return other.get() == &part; });
  // Parts with equal times keep the order in which they were inserted.
  const auto place = std::ranges::upper_bound(state->parts, time, {}, &TweenState::Part::at);
  // Moving the pointer out leaves the empty place that the loops over the list skip.
  state->parts.insert(place, {time, std::move(*owned)});
  return *this;
}

Sequence Sequence::AppendCallback(Owner owner, std::function<void()> callback) const {
  if (!IsActive()) return *this;
  // A tween without length completes as soon as the timeline reaches it, and again whenever a
  // looping sequence passes it anew.
  return Append(tween::Custom(*state->target, 0, nullptr).OnComplete(owner, std::move(callback)));
}

namespace tween {

Tween Custom(const Tracked& target, double seconds, std::function<std::function<void(double)>()> begin) {
  TweenState& state = detail::NewTween(target);
  state.duration = std::max(seconds, 0.0);
  state.begin = std::move(begin);
  return Tween(state);
}

void Kill(const Tracked& target) {
  detail::KillWhere([&](const TweenState& state) { return state.target == &target; });
}

void KillTree(const Entity& entity) {
  detail::KillWhere([&](const TweenState& state) { return state.entity && state.entity->IsWithin(entity); });
}

void KillAllInScene() {
  detail::KillWhere([](const TweenState& state) { return state.entity && !state.entity->IsKeptAcrossScenes(); });
}

bool IsTweening(const Tracked& target) {
  return std::ranges::any_of(detail::tweens,
                             [&](const auto& state) { return state && state->IsAlive() && state->target == &target; });
}

}  // namespace tween
}  // namespace engine
