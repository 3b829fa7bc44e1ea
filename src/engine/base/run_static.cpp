#include "engine/base/run_static.h"

#include <deque>

namespace engine::detail {
namespace {

// Never destroyed, and neither is the storage that the functions hold: statics may refer to one another.
std::deque<std::function<void()>>& Resets() {
  static auto* resets = new std::deque<std::function<void()>>;
  return *resets;
}

}  // namespace

void ResetAfterEachRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunStatics() {
  // By index: a reset may be the first use of another static, which then joins the list.
  for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace engine::detail
