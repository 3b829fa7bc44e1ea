#include "engine/render/picture_decoder.h"

#include <cstdlib>

#include "engine/app/files.h"
#include "engine/base/run_static.h"
#include "engine/render/picture_index.h"

namespace engine {

PictureDecoder& PictureDecoder::Shared() {
  static PictureDecoder& decoder = RunStatic<PictureDecoder>();
  return decoder;
}

void PictureDecoder::Start(int index, bool doubleDensity) {
  // An engine waits for the decoding when it ends, but the first picture starts before one, and a start that is then
  // refused ends the process. The wait at exit is registered once the asset folder and the index, which the decoding
  // reads, are made, and so runs before they end.
  const PictureIndex& shipped = PictureIndex::Shipped();
  Resources::Folder();
  [[maybe_unused]] static const int waitsAtExit = std::atexit([] { Shared().Finish(); });

  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = started.try_emplace({index, doubleDensity});
  if (!isNew) return;
  // A copy, since the index may grow meanwhile.
  entry->second =
      std::async(std::launch::async, [picture = shipped[index], doubleDensity] { return picture.Load(doubleDensity); });
}

void PictureDecoder::Finish() {
  std::map<Key, std::future<Bitmap>> running;
  {
    const std::scoped_lock lock(mutex);
    running.swap(started);
  }
  for (const auto& [key, decoding] : running) decoding.wait();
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
