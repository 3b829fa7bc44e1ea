/*
 * Runs the game in a window: SDL events become engine input, the engine advances in fixed steps,
 * and each pass of the loop ends with one drawn frame. The state struct ties these together
 * through a few flags: events set whether the window is focused, exposed or closed, and the loop
 * reads them to pause, to draw a whole frame or to stop. Whether the window keeps its frames is
 * measured once at the start, and decides how frames are drawn from then on. A separate bare loop
 * draws plain rectangles and pictures without the engine, as a measure of cost.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/engine.h"
#include "engine/app/window_size.h"
#include "engine/base/time.h"
#include "engine/platform/gpu.h"
#include "engine/platform/mixer.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(Time::kStep));
constexpr int kMostStepsPerFrame = 5;
// The longest that a paused loop sleeps before it looks again at the end time and the engine's
// wish to quit.
constexpr int kPausedWaitMilliseconds = 200;

// Backspace is tested before the repeat check, so holding it down keeps deleting; the other keys
// count once per press.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  if (event.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
  if (event.repeat != 0) return std::nullopt;
  if (event.keysym.sym == SDLK_ESCAPE) return Key::Back;
  if (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER) return Key::Enter;
  if (event.keysym.sym == SDLK_SPACE) return Key::Space;
  return std::nullopt;
}

// Shows one colour and then another. A window that keeps its frames still holds the second. An offscreen surface is
// never shown, and keeps what is drawn on it.
bool WindowKeepsFrames(Window& window, Gpu& gpu) {
  // One step of blue apart, 0x3e and 0x3f: hard to see, yet enough for the exact comparison below.
  constexpr std::array<Pixel, 2> kColours{Pixel{0x2a, 0x1a, 0x3e, 0xff}, Pixel{0x2a, 0x1a, 0x3f, 0xff}};
  const glm::ivec2 size = glm::max(window.PixelSize(), 1);
  gpu.SetWindowTarget({0, 0}, size);
  for (const Pixel& colour : kColours) {
    gpu.Clear(glm::vec4(colour.r, colour.g, colour.b, colour.a) / 255.0F);
    window.Present();
  }
  // Read after the second present, since what matters is what the buffer holds once a frame has
  // been shown.
  const Bitmap seen = gpu.ReadTarget();
  return std::ranges::all_of(seen.pixels, [&](const Pixel& pixel) { return pixel == kColours[1]; });
}

}  // namespace

struct Display::State {
  explicit State(const DisplayOptions& options)
      : window({options.title, {options.width, options.height}, options.fullscreen, options.offscreen}),
        keepsFrames(options.offscreen || WindowKeepsFrames(window, graphics.gpu)) {
    graphics.gpu.SetWindowKeepsFrames(keepsFrames);
    graphics.gpu.SetAlwaysWhole(options.redraw == Redraw::Whole);
    graphics.gpu.SetCheckFrames(options.redraw == Redraw::Checked);
    FitScreen();
  }

  /// Whether the screen's size has changed.
  bool FitScreen();
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void PushPointer(InputEvent::Kind kind, glm::ivec2 at, Engine& engine) const;
  void DrawAndPresent();

  // The order of these three matters: members are initialised as declared, and the test for
  // keepsFrames draws with the window and the graphics.
  Window window;
  Graphics graphics;
  bool keepsFrames = false;
  double drawnShares = 0;  ///< summed over the main loop's frames
  int framesDrawn = 0;
  glm::ivec2 screenCorner{0};
  glm::ivec2 screenSize{0};
  glm::ivec2 windowSize{1};
  bool focused = true;
  bool exposed = true;  ///< or focused again, or never drawn: the next frame is drawn whole
  bool closed = false;
};

// Runs on every pass of the main loop, so a resize needs no event to be noticed. A move of the
// corner alone reaches the graphics but returns false. The size is held to at least 1, as it is
// later divided by.
bool Display::State::FitScreen() {
  const glm::ivec2 whole = glm::max(window.PixelSize(), 1);
  const ScreenFit fit = engine::FitScreen(whole);
  screenCorner = fit.corner;
  windowSize = whole;
  graphics.SetScreen(screenCorner, fit.size, whole);
  return std::exchange(screenSize, fit.size) != fit.size;
}

void Display::State::PushPointer(InputEvent::Kind kind, glm::ivec2 at, Engine& engine) const {
  // Positions count from the screen's corner, not the window's: with the corner at x = 100, a
  // pointer at pixel 140 is pushed as 40. Beside the screen they can be negative.
  engine.Push({.kind = kind, .position = window.ToPixels(at) - Vec2(screenCorner)});
}

void Display::State::Handle(const SDL_Event& event, Engine& engine) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION:
      if (focused) PushPointer(Kind::PointerMove, {event.motion.x, event.motion.y}, engine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      focused = focused || down;  // without a window manager, nothing else gives the focus back
      // Unlike moves, a release is pushed without focus too, so a press that began earlier still
      // ends.
      PushPointer(down ? Kind::PointerDown : Kind::PointerUp, {event.button.x, event.button.y}, engine);
      break;
    }
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = KeyOf(event.key)) engine.Push({.kind = Kind::Key, .key = *key});
      break;
    case SDL_TEXTINPUT: engine.Push({.kind = Kind::Text, .text = event.text.text}); break;
    default: break;
  }
}

void Display::State::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused = true;
      exposed = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; break;
    default: break;
  }
}

void Display::State::DrawAndPresent() {
  const FrameDamage& damage = graphics.DrawFrame(std::exchange(exposed, false));
  // In a window of 1280 by 720, a frame that draws 92160 pixels adds 0.1.
  drawnShares += static_cast<double>(damage.pixels) / (static_cast<double>(windowSize.x) * windowSize.y);
  ++framesDrawn;
  // A frame that left the window as it was need not be shown.
  if (damage.pixels > 0) window.Present();
  // One piece of warm-up per frame, after the picture is out; it also comes after the last use of
  // the damage reference.
  graphics.WarmUpNext();
}

Display::Display(const DisplayOptions& options) : state(std::make_unique<State>(options)) {}

Display::~Display() = default;

Vec2 Display::Size() const { return state->screenSize; }

FrameStatistics Display::DrawFrame(bool whole) {
  Gpu& gpu = state->graphics.gpu;
  // The main loop spreads this over its first frames.
  while (state->graphics.WarmUpNext()) continue;
  // The result is dropped, so the count returned below leaves out the warm-up.
  gpu.TakeDrawCalls();
  // The exchange stands first so that the flag is cleared even when a whole frame was asked for;
  // the other way round, the next frame would be drawn whole again.
  const FrameDamage& damage = state->graphics.DrawFrame(std::exchange(state->exposed, false) || whole);
  gpu.Finish();
  return {.drawCalls = gpu.TakeDrawCalls(),
          .drawnPixels = damage.pixels,
          .whole = damage.whole,
          .stalePixels = damage.stalePixels};
}

double Display::TakeDrawnShare() {
  // The mean over frames, or 0 when none was drawn: shares of 1, 0.1 and 0.1 give 0.4.
  const double share = state->framesDrawn > 0 ? state->drawnShares / state->framesDrawn : 0;
  state->drawnShares = 0;
  state->framesDrawn = 0;
  return share;
}

void Display::SaveScreenshot(const std::filesystem::path& path) {
  // Text gets its sharpest glyphs once it has been drawn twice at one scale.
  state->graphics.DrawFrame(std::exchange(state->exposed, false));
  // A window that does not keep its frames holds nothing after a frame that changed nothing.
  state->graphics.DrawFrame(!state->keepsFrames);
  state->graphics.ReadScreen().SavePng(path);
}

void Display::Run(Engine& engine, std::optional<double> seconds) {
  Mixer mixer;
  WallClock::time_point nextStep = WallClock::now();
  const WallClock::time_point end =
      seconds ? nextStep + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(*seconds))
              : WallClock::time_point::max();
  while (!state->closed && !engine.WantsToQuit() && WallClock::now() < end) {
    // With a null event, SDL waits but leaves what arrives in the queue for the loop below.
    if (engine.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) state->Handle(event, engine);
    if (state->FitScreen()) engine.Resize(Size());

    const bool minimised = state->window.IsMinimised();
    // Engine and mixer are told only when the state changes, and always together.
    if (const bool paused = minimised || !state->focused; paused != engine.IsPaused()) {
      engine.SetPaused(paused);
      mixer.SetPaused(paused);
    }
    if (engine.IsPaused()) {
      // A paused game still repaints a window that was uncovered or resized. While minimised the
      // flag stays set, so the repaint follows once the window is back.
      if (state->exposed && !minimised) state->DrawAndPresent();
      // Time spent paused is not owed as steps afterwards.
      nextStep = WallClock::now();
      continue;
    }

    // After a stall the game runs a few steps and lets the rest of the lost time go.
    const WallClock::time_point now = WallClock::now();
    // At most four steps behind now; as the loop below includes now itself, that makes five steps
    // at most.
    nextStep = std::max(nextStep, now - (kStep * (kMostStepsPerFrame - 1)));
    for (; nextStep <= now && !engine.WantsToQuit(); nextStep += kStep) {
      engine.Step();
      // Follows the sounds after each step rather than each frame, so catching up skips none of
      // the steps in between.
      mixer.Follow(Playback::All());
    }
    state->DrawAndPresent();
    // Returns at once when drawing took longer than the step.
    std::this_thread::sleep_until(nextStep);
  }
}

void RunBareWindow(const DisplayOptions& options, double seconds, int pictures) {
  constexpr int kRectangles = 40;
  Window window({options.title, {options.width, options.height}, options.fullscreen, options.offscreen});
  const glm::ivec2 size = window.PixelSize();
  Gpu gpu;
  // A picture a little larger than the window, as backdrops are, with some detail in it; the bare window has none.
  std::optional<GpuTexture> picture;
  const glm::ivec2 pictureSize = size + size / 5;
  if (pictures > 0) {
    Bitmap bitmap(pictureSize);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        // The casts keep the low eight bits, so the pattern repeats instead of saturating.
        bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y),
                           static_cast<std::uint8_t>(y * 3), 0xff};
      }
    }
    picture.emplace(bitmap);
  }
  const glm::vec2 corner{0};
  const glm::vec2 far(size);
  // The part of the picture that fits the window at one texel per pixel: 1280 of 1536 columns, or
  // about 0.83.
  const glm::vec2 shown = glm::vec2(size) / glm::vec2(pictureSize);
  const std::array<GpuVertex, 4> quad{{{corner, {0, 0}, glm::vec4(1)},
                                       {{far.x, corner.y}, {shown.x, 0}, glm::vec4(1)},
                                       {far, shown, glm::vec4(1)},
                                       {{corner.x, far.y}, {0, shown.y}, glm::vec4(1)}}};
  WallClock::time_point nextStep = WallClock::now();
  const WallClock::time_point end =
      nextStep + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
  for (int frame = 0; WallClock::now() < end; ++frame) {
    // Events are drained and ignored; only the time ends this loop.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) continue;
    gpu.SetWindowTarget({0, 0}, size);
    gpu.Clear(glm::vec4(0, 0, 0, 1));
    for (int index = 0; index < kRectangles; ++index) {
      // Each rectangle moves one pixel to the right per frame and wraps at the window's width: the
      // one with index 3 is at x = 121 in frame 10.
      const glm::ivec2 at((index * 37 + frame) % size.x, (index * 23) % size.y);
      gpu.ClearRect({at, glm::ivec2(60, 40)}, glm::vec4(index / 40.0F, 0.5F, 0.2F, 1));
    }
    for (int index = 0; index < pictures; ++index) {
      gpu.SetState({.texture = &*picture});
      gpu.AddQuad(quad);
      // Flushed inside the loop, so each picture is submitted by itself as a layer over the last.
      gpu.Flush();
    }
    window.Present();
    // A late loop stays at most one step behind, so a long stall is not followed by a burst of
    // frames.
    nextStep = std::max(nextStep + kStep, WallClock::now() - kStep);
    std::this_thread::sleep_until(nextStep);
  }
}

}  // namespace engine
