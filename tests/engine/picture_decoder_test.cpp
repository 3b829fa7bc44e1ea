#include "engine/render/picture_decoder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/picture_index.h"

namespace {

using engine::PictureDecoder;
using engine::PictureIndex;

constexpr int kDecoding = 64;
constexpr int kEndedCleanly = 3;
constexpr int kStillDecoding = 4;

// Runs after every exit handler that is registered later, and before the statics that were made earlier end.
void FailWhileStillDecoding() {
  for (int index = 0; index < kDecoding; ++index) {
    if (PictureDecoder::Shared().IsStarted(index, true)) std::_Exit(kStillDecoding);
  }
}

// The game starts decoding its first picture before it opens a window, and a start that is then refused ends the
// process with no engine to wait for it. The decoding reads the asset folder, which ends with the process, so the
// process must wait for every picture still decoding before it ends any static.
TEST(PictureDecoder, AProcessThatEndsWhilePicturesDecodeWaitsForThem) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, where nothing has decoded before
  EXPECT_EXIT(
      {
        std::atexit(FailWhileStillDecoding);
        const int count = std::min(kDecoding, static_cast<int>(PictureIndex::Shipped().Count()));
        for (int index = 0; index < count; ++index) PictureDecoder::Shared().Start(index, true);
        std::exit(kEndedCleanly);
      },
      testing::ExitedWithCode(kEndedCleanly), "");
}

}  // namespace
