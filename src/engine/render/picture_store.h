#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/texture_view.h"

namespace engine {

/// The pixels of the shipped pictures, by their place in the `PictureIndex`. They load when they are first drawn.
class PictureStore {
 public:
  /// Nothing for a picture whose file cannot be read, which is reported as a failure once.
  std::optional<TextureView> Get(int index);
  /// Loads the picture at the start of one of the next frames, a few a frame.
  void Preload(int index);
  /// The same for every picture whose name begins with `prefix`.
  void PreloadAll(std::string_view prefix);
  void ForgetPreloads();
  /// See `Atlas::MakeSpare`.
  bool MakeSpare();

  /// Picks the pictures' density for a screen of this size.
  void FitScreen(glm::ivec2 screenSize);
  static bool IsDense(glm::ivec2 screenSize);
  void BeginFrame();
  void EndFrame();

 private:
  struct Entry {
    Atlas::Region region;
    bool opaque = false;
    bool unreadable = false;
    bool queued = false;
  };

  Entry& EntryOf(int index);
  bool IsLoaded(int index);
  std::size_t BudgetBytes() const;

  Atlas atlas;
  std::vector<Entry> entries;
  std::deque<int> queue;
  bool doubleDensity = false;
};

}  // namespace engine
