/*
 * Runs the game frame by frame and owns the state of one run. The constructor checks the data
 * folder and fills the shared `run` record, from which App and Screen answer; Step then advances
 * input, hooks, routines and tweens in a fixed order. Destruction and scene changes wait until the
 * hooks of the frame are done. Quit is the orderly end, and the destructor clears what is left so
 * that another engine can start.
 */
#include "engine/app/engine.h"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/app/app.h"
#include "engine/app/key_value_store.h"
#include "engine/audio/sounds.h"
#include "engine/base/hasher.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_static.h"
#include "engine/base/time.h"
#include "engine/input/pointer.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using detail::World;

struct RunState {
  EngineOptions options;
  std::vector<Action<>> posted;
  bool running = false;
  bool quitRequested = false;
};

auto& run = RunStatic<RunState>();

void PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder is no error for create_directories, so write and search permission are
  // tested separately.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
  }
}

/// Calls every component that has been created on an active object.
void Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    // Tested just before each call, because an earlier hook may have switched the object off.
    if (component->entity.ActiveInHierarchy()) detail::RunHook(*component, hookName, [&] { hook(*component); });
  }
}

void HashTree(const Entity& entity, Hasher& hasher) {
  hasher.Add(entity.name);
  hasher.Add(entity.ActiveSelf());
  hasher.Add(entity.LocalPosition());
  hasher.Add(entity.LocalScale());
  hasher.Add(entity.LocalRotation());
  // Without the count, a parent with two children and a chain of three objects would feed the
  // hasher the same sequence.
  hasher.Add(entity.ChildCount());
  for (const auto& component : entity.Components()) {
    hasher.Add(component->Enabled());
    component->HashState(hasher);
  }
  for (const Entity* child : entity.Children()) HashTree(*child, hasher);
}

}  // namespace

const std::filesystem::path& App::DataFolder() { return run.options.dataFolder; }

bool App::IsDeveloper() { return run.options.developer; }

const std::string& App::SystemLocale() { return run.options.systemLocale; }

void App::Post(Action<> action) { run.posted.push_back(std::move(action)); }

void App::Quit() { run.quitRequested = true; }

Vec2 Screen::Size() { return run.options.screenSize; }

Engine::Engine(EngineOptions options) {
  if (run.running) throw std::logic_error("an engine is running already");
  // Comes before any shared state is touched: if it throws, `running` is still false and another
  // engine can be tried.
  PrepareDataFolder(options.dataFolder);
  Random::Seed(options.seed);
  Time::Reset();
  // The options are moved only after the folder and seed have been read from them, and before the
  // store loads, so that App::DataFolder already answers.
  run.options = std::move(options);
  KeyValueStore::Load();
  run.running = true;
}

Engine::~Engine() {
  detail::DropRoutines();
  detail::DropTweens();
  World::Get().Drop();
  // Also brings `running` back to false, without which the next constructor would throw.
  detail::ResetRunStatics();
  Time::Reset();
}

void Engine::Step() {
  World& world = World::Get();
  Time::Advance();

  // The list is taken out first, so an action that posts another does not disturb this loop; the
  // new one runs in the next frame.
  for (const Action<>& action : std::exchange(run.posted, {})) Guarded("posted callback", action);
  Input::BeginFrame();
  Pointer::Dispatch();
  Input::ApplyShields();

  world.RunStartHooks();
  world.RunUpdateHooks();
  detail::ResumeDueRoutines();
  detail::AdvanceTweens();
  world.RunLateHooks();
  detail::ResumeEndOfFrameRoutines();

  world.DestroyPending();
  // The new scene is loaded after the last hook of the frame, so no hook sees the scenes change
  // around it. Its start hooks run in the next Step.
  if (Scenes::IsLoading()) {
    Sounds::StopLoops();
    world.LoadPendingScene();
  }
  Sounds::Update();
  KeyValueStore::Save();
}

void Engine::Push(const InputEvent& event) { Input::Queue(event); }

void Engine::Resize(Vec2 screenSize) {
  // Sizes below one pixel are ignored and the last size stays, which also keeps Screen::Aspect
  // from dividing by zero.
  if (screenSize == run.options.screenSize || screenSize.x < 1 || screenSize.y < 1) return;
  run.options.screenSize = screenSize;
  Broadcast("OnScreenResized", &Component::OnScreenResized);
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  Broadcast("OnApplicationFocus", [&](Component& component) { component.OnApplicationFocus(!value); });
  Broadcast("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(value); });
  KeyValueStore::Save();
}

void Engine::Quit() {
  // The flag is set before the hooks run, so a hook that calls Quit again returns here.
  if (std::exchange(hasQuit, true)) return;
  Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
  World::Get().DestroyEverything();
  KeyValueStore::Save();
}

bool Engine::WantsToQuit() const { return run.quitRequested; }

std::uint64_t Engine::StateHash() const {
  Hasher hasher;
  hasher.Add(Time::Now());
  // Two runs that look alike but would draw different random numbers next get different hashes.
  hasher.Add(Random::Source().State());
  for (const Entity* root : Scenes::Roots()) HashTree(*root, hasher);
  return hasher.Value();
}

}  // namespace engine
