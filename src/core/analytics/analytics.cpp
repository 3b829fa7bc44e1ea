/*
 * Wraps each call to the two analytics services so that an exception from it becomes a log line
 * instead of reaching the game. The public functions choose the service and the event kind, and
 * all sending goes through Send.
 */
#include "core/analytics/analytics.h"

#include "core/base/singleton.h"
#include "services/services.h"

namespace Analytics {
namespace {

void Send(std::string_view name, const std::function<void(services::Services&)>& send) {
  // Fetching the services happens inside the try as well, so a failure there is also only logged,
  // and the event is dropped.
  try {
    send(services::Get());
  } catch (const std::exception& error) {
    Log::Error("Failed to log {} event. Exception: {}", name, error.what());
  }
}

}  // namespace

void LogEvent(std::string_view name, const services::Parameters& parameters) {
  Send(name, [&](services::Services& to) { to.eventAnalytics->LogEvent(name, parameters); });
}

void LogDesignEvent(std::string_view name, std::optional<double> value) {
  Send(name, [&](services::Services& to) { to.designAnalytics->LogDesign(name, value); });
}

void LogToBoth(std::string_view name) {
  LogEvent(name);
  LogDesignEvent(name);
}

void LogToBothOnce(bool& sent, std::string_view name) {
  // The flag is set before sending, so a failed send is not repeated.
  if (!std::exchange(sent, true)) LogToBoth(name);
}

void LogErrorEvent(std::string_view message) {
  Send("error", [&](services::Services& to) { to.designAnalytics->LogError(message); });
}

void ReportException(std::string_view step, const std::exception& error) {
  const std::string message = fmt::format("{}: {}", step, error.what());
  Failures::Report(message);
  LogErrorEvent(fmt::format("{}--{}: {}", message, ShortTypeName(typeid(error)), error.what()));
}

}  // namespace Analytics
