/*
 * Steps an engine frame by frame and plays on it through input events. The frames that a driver
 * runs itself all go through Step, which counts them and lets `runFrame` stand in for the engine's
 * step. Presses, moves, keys and text each push one event and run one frame. Tapping an object
 * first looks for a point where the hit test really finds it, so a covered or disabled one is
 * refused. Restarting replaces the engine but keeps the display, the data folder and the frame
 * count.
 */
#include "playtest/driver/driver.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "services/local/browser.h"

namespace {

/// What a press must land on: the object's rectangle, or else the first picture in it that takes the pointer.
Rect TouchArea(const Entity& object) {
  if (object.Size() != Vec2{}) return object.WorldRect();
  for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
    if (renderer->takesPointer) return renderer->WorldBounds();
  }
  // An empty rectangle at the object's position still has a centre to aim at.
  return {object.Position(), object.Position()};
}

// An inactive object hides its whole subtree from the search. For "PopupSetting/close" the last
// name is "close"; without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole name
// is used. The slash put before both sides keeps "Setting/close" from fitting
// "PopupSetting/close".
void CollectNamed(Entity& entity, std::string_view name, std::vector<Ref<Entity>>& found) {
  if (!entity.ActiveInHierarchy()) return;
  const bool lastNameFits = entity.name == name.substr(name.rfind('/') + 1);
  if (lastNameFits && ("/" + entity.Path()).ends_with("/" + std::string(name))) found.emplace_back(entity);
  for (Entity* child : entity.Children()) CollectNamed(*child, name, found);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the name it chose over the X's, so the string must be writable and is read
  // again afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "gemstead-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code given, a failed removal is ignored rather than thrown out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Driver::Driver(DriverOptions given) : options(std::move(given)) {
  // The folder's path goes into the options so that a restart finds the same data. The member is
  // declared before the engine and the display, and so is removed after both are gone.
  if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
  if (options.draw) {
    display = std::make_unique<Display>(DisplayOptions{.title = "playtest",
                                                       .width = static_cast<int>(options.screenSize.x),
                                                       .height = static_cast<int>(options.screenSize.y),
                                                       .offscreen = !options.window,
                                                       .redraw = options.redraw});
  }
  StartEngine();
}

Driver::~Driver() = default;

void Driver::StartEngine() {
  engine = std::make_unique<Engine>(EngineOptions{.dataFolder = options.dataFolder,
                                                  .seed = options.seed,
                                                  .screenSize = options.screenSize,
                                                  .developer = options.developer,
                                                  .systemLocale = options.systemLocale});
  // Set again for each engine; after a restart `options.utc` holds the time that the last run had
  // reached.
  Clock::Simulate(options.utc, options.utcOffset);
  services::local::Browser::Current().launches = false;
}

void Driver::RestartEngine(Ending ending) {
  // Clock and random source are read while the old engine still stands. The new seed is drawn from
  // the old source, so the next run does not repeat the last one.
  options.utc = Clock::UtcNow();
  options.seed = Random::Source().Next();
  if (ending == Ending::Quit) engine->Quit();
  // Assigning the new engine alone would build it before the old one is destroyed.
  engine.reset();
  StartEngine();
}

void Driver::Step(int count) {
  for (int i = 0; i < count; ++i, ++frames) runFrame ? runFrame(*engine) : engine->Step();
}

// Rounds to whole frames: with a step of 1/60 s, 0.25 s is 15 frames, and less than half a step
// runs none.
void Driver::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / Time::kStep))); }

// The condition is tested before the first step and again after the last. One that already holds
// costs no frame, and a limit of 0 seconds tests it once.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  const std::int64_t lastFrame = frames + std::lround(seconds / Time::kStep);
  while (!condition()) {
    if (frames >= lastFrame) return false;
    Step();
  }
  return true;
}

void Driver::Send(const InputEvent& event) {
  engine->Push(event);
  Step();
}

void Driver::Press(Vec2 point) { Send({.kind = InputEvent::Kind::PointerDown, .position = pointer = point}); }

void Driver::MoveTo(Vec2 point) { Send({.kind = InputEvent::Kind::PointerMove, .position = pointer = point}); }

// Lets go where the last press or move left the pointer.
void Driver::Release() { Send({.kind = InputEvent::Kind::PointerUp, .position = pointer}); }

void Driver::PressKey(Key key) { Send({.kind = InputEvent::Kind::Key, .key = key}); }

void Driver::Type(const std::string& text) { Send({.kind = InputEvent::Kind::Text, .text = text}); }

// Down and up fall in separate frames, so a tap takes two.
void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

// The last move lands on `to` itself: four steps stop at 1/4, 2/4, 3/4 and 1. With the press and
// the release that makes six frames.
void Driver::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, static_cast<double>(step) / steps));
  Release();
}

bool Driver::Tap(const Entity& object) {
  const std::optional<Vec2> point = ReachablePoint(object);
  if (point) Tap(*point);
  return point.has_value();
}

bool Driver::TapNamed(std::string_view name, double seconds) {
  // An object that is still sliding or growing could be gone from under the pointer by the release.
  std::optional<Vec2> point;
  const auto restsWithinReach = [&] {
    // Keeps last frame's point and clears the current one, so an object that goes out of reach has
    // to come to rest anew. Two frames in a row must agree to within 2 pixels, so at least one
    // frame passes before any tap.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    for (const Entity* object : FindNamed(name)) {
      if ((point = ReachablePoint(*object))) break;
    }
    return point && before && glm::distance(*point, *before) < 2;
  };
  if (!RunUntil(restsWithinReach, seconds) || !point) return false;
  Tap(*point);
  return true;
}

// A camera must be showing the object.
Vec2 Driver::ScreenPoint(const Entity& object) {
  return Camera::Showing(object)->WorldToScreen(TouchArea(object).Centre());
}

std::optional<Vec2> Driver::ReachablePoint(const Entity& object) {
  const Ref<Camera> camera = Camera::Showing(object);
  const Ref<Button> button = object.Get<Button>();
  if (!camera || !object.ActiveInHierarchy() || (button && !button->IsInteractable())) return std::nullopt;

  // The middle first, then ever further out: a part of the object may be covered or not be drawn.
  constexpr std::array kFractions{0.5, 0.3, 0.7, 0.1, 0.9};
  const Rect area = TouchArea(object);
  // At most 25 points, going along x first: (0.5, 0.5), (0.3, 0.5), (0.7, 0.5) and so on.
  for (const double y : kFractions) {
    for (const double x : kFractions) {
      const Vec2 point = camera->WorldToScreen(area.min + area.Size() * Vec2{x, y});
      if (!Rect{{}, Screen::Size()}.Contains(point)) continue;
      const Ref<Entity> target = Pointer::TargetAt(point);
      // An object that takes the pointer itself must be the target; for any other, a target inside
      // it will do.
      if (target && (object.Get<PointerTarget>() ? target == &object : target->IsWithin(object))) return point;
    }
  }
  return std::nullopt;
}

bool Driver::DrawnOver(const Entity& front, const Entity& back) {
  std::vector<DrawItem> items;
  CollectDrawItems(items);
  // The screen's cameras in their turn, each drawing its layer's items in their order.
  int turn = 0;
  std::optional<int> firstOfFront;
  std::optional<int> lastOfBack;
  for (const Ref<Camera>& camera : Camera::All()) {
    // A camera that draws into a texture puts nothing on the screen directly.
    if (camera->targetTexture) continue;
    for (const DrawItem& item : items) {
      if (item.viewLayer != camera->viewLayer) continue;
      ++turn;
      if (item.renderer->entity.IsWithin(front) && !firstOfFront) firstOfFront = turn;
      if (item.renderer->entity.IsWithin(back)) lastOfBack = turn;
    }
  }
  // With `back` at turns 1 and 2 and `front` at 3 and 4, 2 < 3 holds. With `back` at 1 and 4 and
  // `front` at 3 it does not, as part of `back` comes later.
  return firstOfFront && lastOfBack && *lastOfBack < *firstOfFront;
}

std::vector<Ref<Entity>> Driver::FindNamed(std::string_view name) {
  std::vector<Ref<Entity>> found;
  for (Entity* root : Scenes::Roots()) CollectNamed(*root, name, found);
  return found;
}

void Driver::Screenshot(const std::filesystem::path& path) {
  if (!display) throw std::logic_error("a screenshot needs a driver that draws");
  display->SaveScreenshot(path);
}

// The graphics driver keeps a few allocations for good, and has been unloaded by the time leaks are counted.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
