/*
 * Logs a line's key before looking up its text, and draws random lines from a pool.
 */
#include "decor/dialogue/dialogue.h"

#include "core/analytics/analytics.h"
#include "core/text/custom_localization.h"

std::optional<std::string> Dialogue::GetContent() const {
  Analytics::LogToBoth(content);
  return CustomLocalization::Get(content);
}

const Dialogue& DialogueData::GetRandom() const { return data.at(Random::Range(0, static_cast<int>(data.size()))); }
