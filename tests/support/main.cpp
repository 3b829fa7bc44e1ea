#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace {

/// Fails any test that leaves failures behind. A test that expects some takes them with `Failures::Take`.
class FailureWatch : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& message : engine::Failures::Take()) ADD_FAILURE() << "unexpected failure: " << message;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailureWatch);
  engine::Log::SetThreshold(engine::Log::Level::Error);
  return RUN_ALL_TESTS();
}
