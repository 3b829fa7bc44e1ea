/*
 * Plays the clips of a graph by writing their values relative to each bound entity's rest pose.
 * Enabling binds the entities on the first occasion and enters the current clip. Each update moves
 * time on, runs the events it passed, chooses between looping, following on and ending, and then
 * poses. A counter of entries tells code that has just run an event whether its clip has been
 * replaced or stopped meanwhile.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/draw/renderer.h"
#include "engine/motion/scheduler.h"

namespace engine {
namespace {

// An event at 0 falls due a tolerance earlier, so a range starting from 0 would miss it.
constexpr double kBeforeTheStart = -1;

constexpr std::size_t IndexOf(Property property) { return static_cast<std::size_t>(property); }

// Without a length of its own, a clip lasts as long as its longest curve or latest event: a curve
// of 0.5 and an event at 0.8 give 0.8.
double LengthOf(const Clip& clip) {
  if (clip.length > 0) return clip.length;
  double length = 0;
  for (const Track& track : clip.tracks) length = std::max(length, track.curve.Length());
  for (const ClipEvent& event : clip.events) length = std::max(length, event.time);
  return length;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> shared) : graph(std::move(shared)) {
  if (graph->clips.empty()) throw std::invalid_argument("an animator needs at least one clip");
  // A clip is current from the start, so SetTrigger and OnEnable can use it without a null check.
  clip = &graph->clips.front();
}

Animator::Animator(AnimatorGraph own) : Animator(std::make_shared<const AnimatorGraph>(std::move(own))) {}

void Animator::SetTrigger(std::string_view trigger) {
  for (const Transition& transition : graph->transitions) {
    // The first transition that fits wins, and an empty `from` fits any state, so their order in
    // the graph matters.
    if (transition.trigger != trigger || (!transition.from.empty() && transition.from != clip->name)) continue;
    if (!Play(transition.to)) Failures::Report(fmt::format("{} has no state {}", entity.Path(), transition.to));
    return;
  }
}

bool Animator::Play(std::string_view state, double crossFadeSeconds) {
  const Clip* found = FindClip(state);
  if (found == nullptr) return false;
  // Before it is enabled the template may still be growing, so the state is only noted.
  if (IsActiveAndEnabled()) {
    Enter(*found, crossFadeSeconds);
  } else {
    clip = found;
  }
  return true;
}

void Animator::OnEnable() {
  if (!std::exchange(bound, true)) Bind();
  // A state noted by Play while inactive starts here, without a fade.
  Enter(*clip, 0);
}

void Animator::OnDisable() {
  for (Binding& binding : bindings) binding.Show(binding.rest);
  clip = &graph->clips.front();
  playing = false;
  // When an event disables the animator, this makes RunEvents return false, and Update stops
  // before it poses again.
  ++entries;
}

void Animator::Update() {
  if (!playing) return;
  const double before = time;
  time += Time::Delta() * speed;
  // The fade runs in plain seconds, whatever the clip's `speed`.
  blendTime += Time::Delta();
  if (!RunEvents(before, time)) return;

  if (time + detail::kTimeTolerance >= length) {
    if (clip->loop && length > 0) {
      // The overshoot carries over: with a length of 1, a time of 1.25 goes on at 0.25. The max
      // covers a time that is short of the end but within the tolerance.
      time = std::fmod(std::max(time - length, 0.0), length);
      if (!RunEvents(kBeforeTheStart, time)) return;
    } else if (!clip->next.empty() && Play(clip->next)) {
      return;
    } else {
      time = length;
      // A finished clip holds its last pose, but updates go on until the fade into it is done.
      playing = blendTime < blendSeconds;
    }
  }
  Pose();
}

const Clip* Animator::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(graph->clips, name, &Clip::name);
  return found != graph->clips.end() ? &*found : nullptr;
}

void Animator::Bind() {
  for (const Clip& each : graph->clips) {
    for (const Track& track : each.tracks) {
      // One binding serves a path, however many tracks and clips name it.
      if (std::ranges::find(bindings, track.path, &Binding::path) != bindings.end()) continue;
      // A graph may be shared by templates of which only some have a part.
      Entity* target = track.path.empty() ? &entity : entity.Find(track.path).Get();
      if (target == nullptr) continue;
      Binding binding{.path = track.path,
                      .target = target,
                      .group = target->Get<CanvasGroup>(),
                      .renderer = target->Get<Renderer>(),
                      .restPosition = target->AnchoredPosition(),
                      .restScale = target->LocalScale(),
                      .restRotation = target->LocalRotation()};
      const double alpha = binding.group ? binding.group->alpha : binding.renderer ? binding.renderer->color.a : 1;
      // Position and rotation are offsets and scales are factors, but alpha is absolute, so its
      // rest value is read from the entity.
      binding.shown = binding.rest = {0, 0, 0, 1, 1, 1, alpha};
      bindings.push_back(binding);
    }
  }
}

void Animator::Enter(const Clip& next, double crossFadeSeconds) {
  clip = &next;
  length = LengthOf(next);
  time = 0;
  blendTime = 0;
  blendSeconds = crossFadeSeconds;
  playing = length > 0 || blendSeconds > 0 || !next.next.empty();
  ++entries;
  for (Binding& binding : bindings) {
    // A fade starts from what is shown now, even midway through another fade, so nothing jumps.
    binding.blendFrom = binding.shown;
    // Properties that the new clip has no track for go back to their rest values.
    binding.curves = {};
    for (const Track& track : next.tracks) {
      if (track.path == binding.path) binding.curves[IndexOf(track.property)] = &track.curve;
    }
  }
  Pose();
  RunEvents(kBeforeTheStart, 0);
}

void Animator::Pose() {
  for (Binding& binding : bindings) {
    Values values = binding.rest;
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      if (binding.curves[i] != nullptr) values[i] = binding.curves[i]->Evaluate(time);
      // A quarter of the way through a fade from 10 to 20, this gives 12.5.
      if (blendTime < blendSeconds) values[i] = Lerp(binding.blendFrom[i], values[i], blendTime / blendSeconds);
    }
    binding.Show(values);
  }
}

bool Animator::RunEvents(double from, double to) {
  const int entry = entries;
  for (const ClipEvent& event : clip->events) {
    const double due = event.time - detail::kTimeTolerance;
    // The range leaves out `from` and takes in `to`, so an event on the border of two updates runs
    // once.
    if (due > from && due <= to) event.run(entity);
    // An event may call Play, which enters another clip, so the rest of this one's events are
    // dropped.
    if (entries != entry) return false;
  }
  return true;
}

// Only what changes is written, so the game may move or tint whatever the clip leaves alone.
void Animator::Binding::Show(const Values& values) {
  if (!target || values == shown) return;
  const auto value = [&](Property property) { return values[IndexOf(property)]; };
  const auto changed = [&](Property property) { return value(property) != shown[IndexOf(property)]; };
  using enum Property;
  if (changed(X) || changed(Y)) target->SetAnchoredPosition(restPosition + Vec2{value(X), value(Y)});
  if (changed(Rotation)) target->SetLocalRotation(restRotation + value(Rotation));
  // Three properties share one setter, so a change in one rewrites the product: a rest scale of 2,
  // a ScaleX of 1.5 and a Scale of 2 give 6 across.
  if (changed(Scale) || changed(ScaleX) || changed(ScaleY)) {
    target->SetLocalScale(restScale * Vec2{value(ScaleX), value(ScaleY)} * value(Scale));
  }
  // A group takes the alpha in preference to a renderer, as in Bind, where the rest value was
  // read.
  if (changed(Alpha) && group) group->alpha = value(Alpha);
  if (changed(Alpha) && !group && renderer) renderer->color.a = value(Alpha);
  shown = values;
}

}  // namespace engine
