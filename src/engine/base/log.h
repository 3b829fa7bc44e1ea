#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Lines on standard error. An error logged here is one that the caller has dealt with; see `Failures`.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };

  static void Write(Level level, std::string_view line);
  /// Lines below `level` are dropped.
  static void SetThreshold(Level level);

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
  }

 private:
  static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

/// Keeps every line logged while it lives, whatever the threshold.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  bool Contains(std::string_view part) const;

  std::vector<std::string> lines;
};

/// Faults of the program itself: caught exceptions and missing templates, pictures, sounds or texts.
/// The game goes on after one, but tests and playtest fail on any that they did not expect.
class Failures {
 public:
  static void Report(std::string_view message);
  static int Count();
  /// The first few messages since the last call, which also sets the count back to 0.
  static std::vector<std::string> Take();
};

/// Runs `work`; an exception from it is reported as a failure of `what` and goes no further.
template <class Work>
void Guarded(const char* what, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Failures::Report(std::string(what) + ": " + error.what());
  }
}

}  // namespace engine
