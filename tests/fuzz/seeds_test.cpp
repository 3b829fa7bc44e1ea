#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/app/files.h"
#include "fuzz/targets/targets.h"
#include "playtest/driver/driver.h"

namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace {

class FuzzTarget : public testing::TestWithParam<fuzz::Target> {};

// The seeds include every input with which a fuzzer has found a fault.
TEST_P(FuzzTarget, WithstandsItsSeeds) {
  for (const auto& seed : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_SEEDS) / GetParam().name)) {
    const TemporaryFolder folder;
    engine::Engine running({.dataFolder = folder.Path()});
    EXPECT_NO_THROW(GetParam().run(running, engine::ReadFile(seed).value())) << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTarget, testing::ValuesIn(fuzz::kTargets));

}  // namespace
