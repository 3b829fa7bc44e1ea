/*
 * Draws a bolt as a line with random kinks, rebuilt on each update between its two anchors.
 * `CreateLightning` fills in the fields and updates once, so the line has its points before the
 * first frame. When an anchor is gone or hidden, `Update` calls `Remove`, which starts the fade
 * that destroys the entity.
 */
#include "pieces/animation/lightning.h"

#include "board/board_manager.h"
#include "engine/motion/animator.h"
#include "pieces/spawn/content_assistant.h"

namespace {

constexpr double kKink = 0.1;  // The most a kink strays, as a share of the bolt's length.

bool IsShown(const Entity* anchor) { return anchor != nullptr && anchor->ActiveInHierarchy(); }

}  // namespace

Ref<Lightning> Lightning::CreateLightning(int bend, Entity* start, Entity* end, Color color) {
  const Ref<Lightning> lightning = ContentAssistant::main->GetItem<Lightning>("Lightning");
  lightning->entity.SetParent(BoardManager::main->slotGroup);
  lightning->entity.depth -= 1;
  lightning->bend = bend;
  lightning->start = start;
  lightning->end = end;
  lightning->color = color;
  lightning->Update();
  return lightning;
}

void Lightning::Update() {
  if (!IsShown(start) || !IsShown(end)) {
    Remove();
    return;
  }
  // Once the bolt is fading its ends stay where they were, though the kinks go on changing while
  // both anchors are shown.
  if (!destroing) {
    a = start->Position();
    b = end->Position();
  }
  // At a frequency of 20 the kinks last at least 0.05 s; `lastTime` starts at -100 so that the
  // first update makes them.
  if (Time::Now() > lastTime + 1 / frequency) {
    lastTime = Time::Now();
    const double stray = glm::distance(a, b) * kKink;
    bendPoint.resize(static_cast<std::size_t>(bend));
    for (Vec2& offset : bendPoint)
      offset = {Random::Cosmetic().Range(-stray, stray), Random::Cosmetic().Range(-stray, stray)};
  }

  LineRenderer& line = *entity.GetInChildren<LineRenderer>();
  line.startColor = line.endColor = color;
  line.points.assign(1, a);
  for (const Vec2& offset : bendPoint) {
    // The points so far serve as the index: with `bend` 2 the kinks sit at 1/3 and 2/3 of the way.
    line.points.push_back(Lerp(a, b, static_cast<double>(line.points.size()) / (bend + 1)) + offset);
  }
  line.points.push_back(b);
}

void Lightning::Remove() {
  // `Update` calls this on every frame without its anchors, but only one fade may start.
  if (destroing) return;
  destroing = true;
  StartRoutine(FadeOut());
}

Routine Lightning::FadeOut() {
  if (const Ref<Animator> animator = entity.GetInChildren<Animator>()) {
    while (animator->IsPlaying()) co_await NextFrame();
    animator->Play("LightningFadeOut");
    while (animator->IsPlaying()) co_await NextFrame();
  }
  entity.Destroy();
}
