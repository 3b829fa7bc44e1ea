/*
 * Keeps only the end time and works out the rest from it: `Update` measures the time left anew in
 * every running frame, so slow or skipped frames cause no drift.
 */
#include "core/ui/countdown_label.h"

#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/ui/text.h"

void CountdownLabel::Run(double seconds, Action<> onFinished) {
  if (!label) label = entity.Get<Text>();
  end = Clock::UtcNow() + std::chrono::milliseconds(std::llround(seconds * 1000));
  finished = std::move(onFinished);
  running = true;
  // No count of seconds equals -1, so the `Refresh` below writes even when the number has not
  // changed.
  shownSeconds = -1;
  Refresh();
}

double CountdownLabel::Remaining() const {
  return std::max(std::chrono::duration<double>(end - Clock::UtcNow()).count(), 0.0);
}

void CountdownLabel::Update() {
  if (!running) return;
  Refresh();
  if (Remaining() > 0) return;
  // Cleared before the call, so that the callback may itself start a new `Run`.
  running = false;
  std::exchange(finished, {})();
}

void CountdownLabel::Refresh() {
  const int seconds = Utils::TruncateToInt(Remaining());
  if (std::exchange(shownSeconds, seconds) == seconds) return;
  // Exactly 86400 seconds still reads "24:00:00"; days appear from 86401.
  if (format == Format::MinuteSecond) {
    label->SetText(DateTimeUtility::ToMinuteSecond(seconds));
  } else if (format == Format::DayHourAboveOneDay && seconds > kSecondsPerDay) {
    CustomLocalization::Show(*label, DateTimeUtility::ToDayHour(seconds));
  } else {
    label->SetText(DateTimeUtility::ToHourMinuteSecond(seconds));
  }
}
