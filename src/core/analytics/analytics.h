#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "services/analytics.h"

/// Sends to the two analytics services. Nothing here throws, and nothing is recorded without consent.
namespace Analytics {

/// A named event, to the first service: `LogEvent("refresh_quest", {{"Rewarded_video_status", "true"}})`.
void LogEvent(std::string_view name, const services::Parameters& parameters = {});
/// A design event, to the second.
void LogDesignEvent(std::string_view name, std::optional<double> value = {});
/// One name as both.
void LogToBoth(std::string_view name);
/// The same for a milestone, unless `sent` is set, which it is afterwards.
void LogToBothOnce(bool& sent, std::string_view name);

/// An error event, to the second service.
void LogErrorEvent(std::string_view message);
/// An exception that was caught in a step: sent as "step: message--exception", and reported as a failure.
void ReportException(std::string_view step, const std::exception& error);

/// Runs `work` and reports an exception from it. False when there was one.
template <class Work>
bool Guarded(std::string_view step, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    ReportException(step, error);
    return false;
  }
}

}  // namespace Analytics
