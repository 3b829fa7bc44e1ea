#include "engine/render/picture_decoder.h"

#include "engine/base/run_static.h"
#include "engine/render/picture_index.h"

namespace engine {

PictureDecoder& PictureDecoder::Shared() {
  static PictureDecoder& decoder = RunStatic<PictureDecoder>();
  return decoder;
}

void PictureDecoder::Start(int index, bool doubleDensity) {
  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = started.try_emplace({index, doubleDensity});
  if (!isNew) return;
  // A copy, since the index may grow meanwhile.
  entry->second = std::async(std::launch::async, [picture = PictureIndex::Shipped()[index], doubleDensity] {
    return picture.Load(doubleDensity);
  });
}

bool PictureDecoder::IsStarted(int index, bool doubleDensity) {
  const std::scoped_lock lock(mutex);
  return started.contains({index, doubleDensity});
}

std::optional<Bitmap> PictureDecoder::Take(int index, bool doubleDensity) {
  std::future<Bitmap> decoding;
  {
    const std::scoped_lock lock(mutex);
    const auto found = started.find({index, doubleDensity});
    if (found == started.end()) return std::nullopt;
    decoding = std::move(found->second);
    started.erase(found);
  }
  return decoding.get();
}

}  // namespace engine
