#pragma once

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/platform/bitmap.h"

namespace engine {

/// Decodes shipped pictures on other threads, so that the frame that draws one only has to hand it to the device.
/// It needs no window: a picture of the first screen can be decoding while the window opens. No decoding outlives the
/// engine, nor the process when it ends with no engine: each ends before the statics that it reads.
class PictureDecoder {
 public:
  static PictureDecoder& Shared();

  /// Starts decoding the picture of that place in the `PictureIndex`, unless it has been started already.
  void Start(int index, bool doubleDensity);
  bool IsStarted(int index, bool doubleDensity);
  /// The pixels of a started picture, waiting for them if need be; nothing for one that was not started. Rethrows the
  /// failure to read it.
  std::optional<Bitmap> Take(int index, bool doubleDensity);

 private:
  using Key = std::pair<int, bool>;

  /// Waits for every started picture and forgets them all.
  void Finish();

  std::mutex mutex;
  std::map<Key, std::future<Bitmap>> started;
};

}  // namespace engine
