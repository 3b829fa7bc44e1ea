/*
 * Writes a generator's scripted and weighted drops as text, and picks a weighted entry by running
 * sum.
 */
#include "board/model/generator_drops.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/model/map_data.h"
#include "board/model/table_text.h"

bool MapDataGeneratorDrop::IsAllRandomValue() const {
  return std::ranges::all_of(dropBlocks, &MapDataDropBlock::IsRandomValue);
}

std::string MapDataGeneratorDrop::GetJsonFormat() const {
  if (IsAllRandomValue()) return {};
  std::string entries;
  for (const auto& entry : dropBlocks) {
    // A random entry is written as "0" rather than skipped, so the entries after it keep their
    // place in the sequence.
    table_text::Append(entries, ':',
                       entry.IsRandomValue() ? "0" : MapData::GetChipJsonFormat(entry.chipType, entry.chipColor));
  }
  return fmt::format("{}{}={}", generatorParseX, generatorParseY, entries);
}

int MapDataGeneratorSpecialDrop::SumOfWeights() const {
  int sum = 0;
  for (const auto& entry : dropBlocks) sum += entry.prob;
  return sum;
}

// With weights 2, 0 and 3, draws 0 and 1 give the first entry, 2 to 4 the third, and 5 or more
// null.
const MapDataDropProbBlock* MapDataGeneratorSpecialDrop::EntryAt(int draw) const {
  int sum = 0;
  for (const auto& entry : dropBlocks) {
    sum += entry.prob;
    if (sum > draw && entry.prob > 0) return &entry;
  }
  return nullptr;
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
  std::string entries;
  for (const auto& entry : dropBlocks) {
    // Each entry carries its own piece and weight, so leaving out the zero ones loses no meaning.
    if (entry.prob <= 0) continue;
    table_text::Append(entries, ':',
                       fmt::format("{}-{}", MapData::GetChipJsonFormat(entry.chipType, entry.chipColor), entry.prob));
  }
  if (entries.empty()) return {};
  return fmt::format("GS|{}{}={}", generatorParseX, generatorParseY, entries);
}
