#pragma once

#include "core/prelude.h"

/// Counts down on a text. It follows the calendar clock, so it is still right after a pause or while it was hidden.
class CountdownLabel : public Component {
 public:
  enum class Format {
    MinuteSecond,
    HourMinuteSecond,
    DayHourAboveOneDay,  ///< Hours, minutes and seconds for the last day.
  };

  /// Without a label it writes to the `Text` beside it.
  explicit CountdownLabel(Format format = Format::HourMinuteSecond, Ref<Text> label = {})
      : format(format), label(label) {}

  /// Shows the time at once, in place of any running countdown. `onFinished` runs once, in a later frame in which this
  /// component is active, when the time has passed; the text then stays at zero.
  void Run(double seconds, Action<> onFinished = {});
  void Stop() { running = false; }
  bool IsRunning() const { return running; }
  double Remaining() const;

  void Update() override;

  Format format;
  Ref<Text> label;

 private:
  void Refresh();

  Clock::Instant end;
  Action<> finished;
  int shownSeconds = -1;
  bool running = false;
};
