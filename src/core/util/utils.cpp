/*
 * Gathers stateless helpers: routines that run over several frames, switches for a whole tree of
 * objects, and conversions of numbers, times, texts and versions. The routines give up control at
 * `NextFrame` and look at their objects afresh when they resume. The currency forms without a
 * language look up the current one and pass it on to the form that does the grouping.
 */
#include "core/util/utils.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "engine/app/files.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace Utils {
namespace {

// Missing, empty or not wholly numeric parts count as 0: "10.3" gives {10, 3, 0} and "9.3b" gives
// {9, 0, 0}.
std::array<int, 3> ParseVersion(std::string_view text) {
  std::array<int, 3> parts{};
  for (int& part : parts) {
    const std::string_view digits = text.substr(0, text.find('.'));
    if (std::from_chars(digits.begin(), digits.end(), part).ptr != digits.end()) part = 0;
    text.remove_prefix(std::min(text.size(), digits.size() + 1));
  }
  return parts;
}

}  // namespace

Routine WaitFor(std::function<bool()> predicate, double delay) {
  for (double held = 0; held <= delay;) {
    // One failed test drops all the time gathered. With a delay of 0.5 and frames of 0.2 seconds,
    // the wait ends after three good tests in a row.
    held = predicate() ? held + Time::UnscaledDelta() : 0;
    co_await NextFrame();
  }
}

Routine LookAtTarget(Ref<Entity> objThrowItem, double throwFlyingTime) {
  for (double elapsed = 0; elapsed < throwFlyingTime && objThrowItem; elapsed += Time::Delta()) {
    const Vec2 before = objThrowItem->Position();
    co_await NextFrame();
    // The object may have been destroyed during the frame, so it is tested again. Without movement
    // there is no direction, and the old rotation stays.
    if (objThrowItem && objThrowItem->Position() != before) {
      objThrowItem->SetRotation(AngleOf(objThrowItem->Position() - before) - 90);
    }
  }
}

int TruncateToInt(double value) {
  // Clamping lets NaN through, and casting that to `int` is undefined. Otherwise -2.9 gives -2 and
  // 1e12 the largest `int`.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void EnableAllSpriteRenderer(Entity* obj) {
  if (obj == nullptr) return;
  for (const auto& renderer : obj->GetAllInChildren<SpriteRenderer>(true)) renderer->SetEnabled(true);
}

void DisableAllSpriteRenderer(Entity* obj) {
  if (obj == nullptr) return;
  for (const auto& renderer : obj->GetAllInChildren<SpriteRenderer>()) renderer->SetEnabled(false);
}

void SetLayers(Entity* obj, int layer) {
  if (obj == nullptr) return;
  obj->viewLayer = layer;
  for (Entity* child : obj->Children()) {
    // An inactive child is skipped with everything below it and keeps its old layer.
    if (child->ActiveSelf()) SetLayers(child, layer);
  }
}

void PlayChildrenParticleSystem(Entity* obj) {
  if (obj == nullptr) return;
  for (const auto& particles : obj->GetAllInChildren<ParticleSystem>()) particles->Play();
}

void RestartChildrenParticleSystem(Entity* obj) {
  if (obj == nullptr) return;
  for (const auto& particles : obj->GetAllInChildren<ParticleSystem>()) {
    particles->Stop();
    particles->Clear();
    particles->Play();
  }
}

bool IsUIHit(Vec2 screenPos) {
  const auto isInterface = [](const Ref<Renderer>& hit) { return hit.As<Graphic>() != nullptr; };
  return std::ranges::count_if(Pointer::HitsAt(screenPos), isInterface) > 1;
}

std::string GetResourcesStringFile(std::string_view fileName) {
  return Resources::Text(std::string(fileName) + ".txt").value_or("");
}

std::string GetCurrencyNumberString(double number) {
  return GetCurrencyNumberString(number, CustomLocalization::CurrentLanguage());
}

std::string GetCurrencyNumberString(double number, LanguageType language) {
  const DigitGrouping grouping = GroupingOf(language);
  const double whole = std::round(number);
  std::string text = fmt::format("{:.0f}", std::abs(whole));
  if (std::cmp_greater_equal(text.size(), grouping.fewestDigits)) {
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The sign is added later, so it never counts as a digit.
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, grouping.separator);
  }
  return whole < 0 ? "-" + text : text;
}

std::string GetCurrencyNumberString(std::string_view mark, double number) {
  return GetCurrencyNumberString(mark, number, CustomLocalization::CurrentLanguage());
}

std::string GetCurrencyNumberString(std::string_view mark, double number, LanguageType language) {
  return std::string(mark) + GetCurrencyNumberString(number, language);
}

std::string GetTimeFormat(int time) {
  if (time < kSecondsPerHour) return DateTimeUtility::ToMinuteSecond(time);
  // 90061 seconds leave 3661 after the whole day, which gives "1d:01:01:01".
  const std::string clock = DateTimeUtility::ToHourMinuteSecond(time % kSecondsPerDay);
  return time < kSecondsPerDay ? clock : fmt::format("{}d:{}", time / kSecondsPerDay, clock);
}

std::string StringReplaceAt(std::string value, std::size_t index, char newchar) {
  if (index < value.size()) value[index] = newchar;
  return value;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so `to` may itself contain `from`.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone, the first search finds nothing and the whole text is removed;
  // below, `npos + 1` wraps to 0. The result points into the caller's characters.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string LowerCase(std::string text) {
  for (char& letter : text) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay intact.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return text;
}

bool IsEqualOrHighlIOSVersion(std::string_view targetVersion, std::string_view systemDescription) {
  const std::string version = ReplaceAll(ReplaceAll(std::string(systemDescription), "iPhone OS ", ""), "iOS ", "");
  // The arrays compare part by part as numbers, so 10.0 ranks above 9.3.5, which a comparison of
  // texts would reverse.
  return ParseVersion(version) >= ParseVersion(targetVersion);
}

}  // namespace Utils
