// libFuzzer's way in. FUZZ_TARGET names the target.

#include <fmt/core.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "engine/app/engine.h"
#include "engine/base/log.h"
#include "fuzz/targets/targets.h"

namespace {

// A missing or unknown name ends the process before any input is run. The null test comes first
// because a string_view must not be built from a null pointer.
const fuzz::Target& ChosenTarget() {
  const char* name = std::getenv("FUZZ_TARGET");
  for (const fuzz::Target& target : fuzz::kTargets) {
    if (name != nullptr && std::string_view(name) == target.name) return target;
  }
  fmt::print(stderr, "FUZZ_TARGET must name one of the folders in tests/fuzz/seeds\n");
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target& target = ChosenTarget();
  // The process id keeps fuzzers that run side by side out of each other's folder.
  static const auto folder = std::filesystem::temp_directory_path() / fmt::format("gemstead-fuzz-{}", getpid());
  {
    // The inner scope ends the engine before its folder is removed, and before failures are
    // collected, so those from its shutdown count too.
    engine::Engine running({.dataFolder = folder});
    target.run(running, {reinterpret_cast<const char*>(data), size});
  }
  std::filesystem::remove_all(folder);
  fuzz::Require(engine::Failures::Take().empty(), "no failure is reported");
  return 0;
}
