/*
 * Sends log lines to stderr and to any live LogCapture, and keeps a bounded list of distinct
 * failure messages beside a full count. Everything shares one state, created on first use.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// A fault that repeats on every frame is counted, but must not fill the memory or the log.
constexpr std::size_t kFailuresKept = 20;

struct LogState {
  LogState() {
    logger.set_pattern("%T %l: %v");
    // The logger would drop debug lines by default; it lets them through so that the threshold
    // alone decides.
    logger.set_level(spdlog::level::debug);
  }

  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  Log::Level threshold = Log::Level::Info;
  std::vector<LogCapture*> captures;
  std::vector<std::string> failures;
  int failureCount = 0;
};

LogState& State() {
  static auto* state = new LogState;  // Never destroyed, so that static destructors may log.
  return *state;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  // Indexed by the number of the level, so the order here must match that of Log::Level.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  // Captures get every line that arrives here, even one below the threshold.
  for (LogCapture* capture : State().captures) capture->lines.emplace_back(line);
  if (level >= State().threshold) State().logger.log(kLevels[static_cast<std::size_t>(level)], line);
}

void Log::SetThreshold(Level level) { State().threshold = level; }

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  // The text is built only if someone will read it. Write tests the threshold again, because a
  // capture may be the only reader.
  if (level >= State().threshold || !State().captures.empty()) Write(level, fmt::vformat(format, args));
}

LogCapture::LogCapture() { State().captures.push_back(this); }

// The list holds plain pointers, so a capture has to take itself out before it is gone.
LogCapture::~LogCapture() { std::erase(State().captures, this); }

bool LogCapture::Contains(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Failures::Report(std::string_view message) {
  LogState& state = State();
  ++state.failureCount;
  // A message that is already kept raises the count but is not logged again: 60 reports of one
  // fault give a count of 60 and one line.
  if (std::ranges::find(state.failures, message) != state.failures.end()) return;
  if (state.failures.size() < kFailuresKept) state.failures.emplace_back(message);
  Log::Write(Log::Level::Error, message);
}

int Failures::Count() { return State().failureCount; }

std::vector<std::string> Failures::Take() {
  // Count and list are cleared together, so a fault that returns later is logged and kept anew.
  State().failureCount = 0;
  return std::exchange(State().failures, {});
}

}  // namespace engine
