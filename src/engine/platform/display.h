#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace engine {

class Engine;

/// How much of each frame is drawn.
enum class Redraw : std::uint8_t {
  Changed,  ///< what changed since the frame before, where the window keeps its frames
  Whole,    ///< all of it, to compare with
  Checked,  ///< what changed, and then all of it, to count the pixels that the first left stale
};

struct DisplayOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;  ///< Draws with no window, display or sound.
  Redraw redraw = Redraw::Changed;
};

struct FrameStatistics {
  int drawCalls = 0;
  long long drawnPixels = 0;  ///< of the window
  bool whole = false;
  long long stalePixels = 0;  ///< with Redraw::Checked
};

/// The window, its drawing and the audio device. The game runs the same without one.
/// At most one exists at a time; it is made before the engine and outlives it.
class Display {
 public:
  /// Throws with one clear line when there is no display or no OpenGL ES 2.
  explicit Display(const DisplayOptions& options);
  ~Display();

  /// In pixels.
  Vec2 Size() const;

  /// Draws what the cameras see and waits until it is drawn; `whole` draws all of it, as after the window was hidden.
  FrameStatistics DrawFrame(bool whole = false);
  /// The share of the window that the main loop's frames drew, on average, since this was last asked.
  double TakeDrawnShare();
  /// Draws a frame and writes it as a PNG.
  void SaveScreenshot(const std::filesystem::path& path);

  /// The main loop: fixed steps with a capped catch-up, sleeping between frames and drawing nothing while minimised.
  /// Returns when the window is closed, SIGINT or SIGTERM arrives, the game asks to quit, or `seconds` have passed.
  void Run(Engine& engine, std::optional<double> seconds = std::nullopt);

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Opens a window that clears 40 rectangles each frame at the game's frame rate, for `seconds`: the least that a
/// frame can cost, to compare the game's frames with. With `pictures`, it then draws that many pictures, blended,
/// over the whole window: what each layer of a frame costs where the driver draws with the processor.
void RunBareWindow(const DisplayOptions& options, double seconds, int pictures = 0);

}  // namespace engine
