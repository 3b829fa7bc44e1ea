#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "core/text/language_type.h"
#include "core/util/side.h"

namespace Utils {

/// Ends once the predicate has held on consecutive frames for more than `delay` seconds of real time.
/// It is first tested at once, and the routine takes at least one frame.
Routine WaitFor(std::function<bool()> predicate, double delay);

template <class List>
void Shuffle(List& list) {
  Generator generator = Random::Fork();
  for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
    std::iter_swap(std::begin(list) + generator.Range(0, count), std::begin(list) + (count - 1));
  }
}

/// The point of a quadratic Bézier curve; `t` is clamped to 0..1. It serves numbers as well as points.
template <class T>
T Bezier(double t, const T& startPos, const T& pointPos, const T& targetPos) {
  t = Clamp01(t);
  return Lerp(Lerp(startPos, pointPos, t), Lerp(pointPos, targetPos, t), t);
}

/// For a time, keeps a flying object's up axis along its motion.
Routine LookAtTarget(Ref<Entity> objThrowItem, double throwFlyingTime);

/// `count + change`, kept between `lowest` and the largest `int`.
constexpr int SaturatingAdd(int count, std::int64_t change, int lowest = 0) {
  return static_cast<int>(std::clamp<std::int64_t>(count + change, lowest, std::numeric_limits<int>::max()));
}
/// Cut towards zero and kept inside the range of `int`.
int TruncateToInt(double value);

/// These do nothing without an object. Only the first reaches inactive descendants.
void EnableAllSpriteRenderer(Entity* obj);
void DisableAllSpriteRenderer(Entity* obj);
void SetLayers(Entity* obj, int layer);
void PlayChildrenParticleSystem(Entity* obj);
void RestartChildrenParticleSystem(Entity* obj);

/// Whether more than one element of the interface lies under a screen point.
bool IsUIHit(Vec2 screenPos);

/// A shipped text, named without its ".txt"; empty when there is none.
std::string GetResourcesStringFile(std::string_view fileName);

/// A whole number with its thousands grouped as the current language writes them: "1,200,000", "1.200.000".
std::string GetCurrencyNumberString(double number);
std::string GetCurrencyNumberString(double number, LanguageType language);
/// The same after a mark such as "x" or "+": "x15,000" in a pack, "+1.600" in German.
std::string GetCurrencyNumberString(std::string_view mark, double number);
std::string GetCurrencyNumberString(std::string_view mark, double number, LanguageType language);
/// "00:59", "01:00:00" or "1d:01:01:01".
std::string GetTimeFormat(int time);
std::string StringReplaceAt(std::string value, std::size_t index, char newchar);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view Trimmed(std::string_view text);
std::string LowerCase(std::string text);

/// Whether a system that describes itself as, say, "iOS 10.3.1" has at least the given version.
bool IsEqualOrHighlIOSVersion(std::string_view targetVersion, std::string_view systemDescription);

}  // namespace Utils
