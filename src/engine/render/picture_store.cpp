#include "engine/render/picture_store.h"

#include <algorithm>
#include <utility>

#include "engine/base/first_use.h"
#include "engine/base/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_index.h"

namespace engine {
namespace {

// Up to this size, single-density pictures are hardly magnified.
constexpr glm::ivec2 kLargestSingleDensityScreen{1440, 810};
constexpr std::size_t kSingleDensityBudgetBytes = 48U << 20U;
constexpr std::size_t kMostDecoding = 3;

}  // namespace

PictureStore::Entry& PictureStore::EntryOf(int index) {
  entries.resize(PictureIndex::Shipped().Count());
  return entries[index];
}

std::optional<TextureView> PictureStore::Get(int index) {
  Entry& entry = EntryOf(index);
  if (!IsLoaded(index)) {
    Guarded("drawing", [&] {
      const FirstUses::Timer timer("picture {}", PictureIndex::Shipped()[index].name);
      std::optional<Bitmap> decoded = PictureDecoder::Shared().Take(index, doubleDensity);
      const Bitmap bitmap = decoded ? std::move(*decoded) : PictureIndex::Shipped()[index].Load(doubleDensity);
      entry.opaque = bitmap.IsOpaque();
      entry.region = atlas.Add(bitmap);
    });
    entry.unreadable = entry.region.page.expired();
  }
  if (entry.unreadable) return std::nullopt;
  return TextureView{atlas.Use(entry.region), entry.region.uvMin, entry.region.uvMax, entry.opaque};
}

bool PictureStore::IsLoaded(int index) {
  const Entry& entry = EntryOf(index);
  return !entry.region.page.expired() || entry.unreadable;
}

void PictureStore::Preload(int index) {
  if (!std::exchange(EntryOf(index).queued, true)) queue.push_back(index);
}

void PictureStore::PreloadAll(std::string_view prefix) {
  const PictureIndex& index = PictureIndex::Shipped();
  for (std::size_t each = 0; each < index.Count(); ++each) {
    if (index[static_cast<int>(each)].name.starts_with(prefix)) Preload(static_cast<int>(each));
  }
}

void PictureStore::ForgetPreloads() {
  for (const int index : queue) EntryOf(index).queued = false;
  queue.clear();
}

bool PictureStore::MakeSpare() { return atlas.MakeSpare(BudgetBytes()); }

std::size_t PictureStore::BudgetBytes() const { return kSingleDensityBudgetBytes * (doubleDensity ? 4 : 1); }

bool PictureStore::IsDense(glm::ivec2 screenSize) {
  return screenSize.x > kLargestSingleDensityScreen.x && screenSize.y > kLargestSingleDensityScreen.y;
}

void PictureStore::FitScreen(glm::ivec2 screenSize) {
  const bool dense = IsDense(screenSize);
  if (std::exchange(doubleDensity, dense) != dense) atlas = {};
}

// Preloads are decoded elsewhere, a few at a time, and handed to the device in the order asked for, before anything
// is drawn: a software driver would first finish drawing whatever uses the page that one is written to. What is handed
// over is every picture whose decoding the last frame started, waiting for any that is not done yet, and never what
// happens to be done: otherwise the atlas would fill in another order from run to run, and the pictures come out a
// shade apart.
void PictureStore::BeginFrame() {
  PictureDecoder& decoder = PictureDecoder::Shared();
  while (!queue.empty()) {
    const int index = queue.front();
    if (!IsLoaded(index) && !decoder.IsStarted(index, doubleDensity)) break;
    queue.pop_front();
    EntryOf(index).queued = false;
    Get(index);
  }
}

void PictureStore::EndFrame() {
  PictureDecoder& decoder = PictureDecoder::Shared();
  for (std::size_t i = 0; i < std::min(queue.size(), kMostDecoding); ++i) {
    if (!IsLoaded(queue[i])) decoder.Start(queue[i], doubleDensity);
  }
  atlas.EndFrame(BudgetBytes());
}

}  // namespace engine
