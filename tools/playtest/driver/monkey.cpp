/*
 * Drives the game with weighted random input and checks after each restart that progress has
 * survived. Play alternates short bursts of Act with steps of the game, and hands over to the
 * sensible player once nothing has moved on for longer than the current patience. Each habit works
 * through the shared game, which may restart in the middle of a run. Choices come from one
 * generator, so an added or reordered draw changes what follows for a given seed.
 */
#include "playtest/driver/monkey.h"

#include "board/model/map_data.h"
#include "core/boot/game_hub.h"
#include "core/player/model.h"
#include "decor/rooms/room_data.h"
#include "engine/app/window_size.h"
#include "engine/draw/camera.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "playtest/driver/home_player.h"

namespace {

/// What not even a kill may take away.
std::string Achievements() {
  return fmt::format("level {}, {} items", GameDriver::Record().match3Data.level, WatchedGame::ItemsBought());
}

/// What an orderly quit must keep.
std::string Belongings() {
  const PlayerData& record = GameDriver::Record();
  std::string text = fmt::format("{}, {} coins, {} gems, {} skins, boosters", Achievements(), record.cointCount,
                                 record.gemCount, record.match3Data.unlockedJewelPackIds.size());
  for (const auto* counts : {&record.match3Data.ingameBooster, &record.match3Data.headStartBoosterCounts}) {
    for (const int count : *counts) text += fmt::format(" {}", count);
  }
  return text;
}

// Called once before and once after the restart, so it must read the current record each time and
// hold on to nothing. Comparing whole texts catches gains as well as losses.
void RestartKeeping(GameDriver& game, Driver::Ending ending, std::string (*kept)()) {
  const std::string before = kept();
  game.Restart(ending);
  if (kept() != before) Failures::Report(fmt::format("a restart turned ({}) into ({})", before, kept()));
}

}  // namespace

void Monkey::MakeUpAPast() {
  if (std::filesystem::file_size(PlayerData::GetFilePath()) > 0 || Chance(0.15)) return;
  game.InitGame();
  PlayerData& record = GameDriver::Record();
  const int lastLevel = MapData::LevelCount();
  // The five numbers are all drawn before one is picked. Range leaves out its upper end, so the
  // last choice can reach one level past the last.
  record.match3Data.level = OneOf({dice.Range(1, 12), dice.Range(1, 30), dice.Range(1, lastLevel),
                                   dice.Range(1, lastLevel), dice.Range(30, lastLevel + 2)});
  record.cointCount = OneOf({0, 450, 3000});
  record.gemCount = OneOf({0, 20, 2000});
  record.stamina.count = OneOf({0, 1, Stamina::MaxStaminaCount});
  record.noAds = Chance(0.2);
  for (int& count : record.match3Data.ingameBooster) count = OneOf({0, 1, 20});
  for (int& count : record.match3Data.headStartBoosterCounts) count = OneOf({0, 1, 20});

  const int room = 1 + dice.Range(0, static_cast<int>(GameHub::Instance().roomDataTable->data.size()));
  // Rooms count from 1, and those before the drawn one are furnished in full. The drawn room never
  // is: half the time exactly its last item is left to do.
  for (int done = 1; done < room; ++done) HomePlayer::Furnish(record, done, HomePlayer::ItemCountOf(done));
  const int items = HomePlayer::ItemCountOf(room);
  HomePlayer::Furnish(record, room, OneOf({dice.Range(0, items), items - 1}));
  // A kill need not keep more than the level and the items, so the invented record has to be
  // written before the restart below.
  Model::Instance().WriteRecord();
  game.Restart(Driver::Ending::Kill);
}

bool Monkey::Play(double seconds) {
  const std::int64_t lastFrame = game.Frames() + std::llround(seconds / Time::kStep);
  // A wait that has begun is seen through, so that a hang in the last minutes counts too.
  while (game.Frames() < lastFrame || game.SecondsWithoutProgress() > patience) {
    // Patience starts at 0, so the first idle stretch brings in the sensible player at once; a
    // real limit is drawn only afterwards.
    if (game.SecondsWithoutProgress() > patience) {
      game.NoteProgress();
      for (const std::int64_t start = game.Frames();
           game.SecondsWithoutProgress() >= static_cast<double>(game.Frames() - start) * Time::kStep;) {
        if (game.IsStuck()) return false;
        player.Act();
      }
      patience = WatchedGame::IsInLevel() ? dice.Range(8.0, 25.0) : dice.Range(10.0, 90.0);
    }
    Act();
    if (game.GetEngine().WantsToQuit()) Quit();
    // A step of 0 frames lets two acts fall into the same frame.
    game.Step(OneOf({0, 1, 6, 15, 30, 45}));
  }
  return true;
}

void Monkey::Act() {
  struct Habit {
    void (Monkey::*act)();
    int weight;  ///< Out of 1000.
  };
  static constexpr Habit kHabits[] = {
      {&Monkey::MakeMove, 420},  {&Monkey::TapTarget, 220},  {&Monkey::TapTargetTwice, 40},
      {&Monkey::TapBlindly, 90}, {&Monkey::DragBlindly, 80}, {&Monkey::HoldAcrossAnything, 15},
      {&Monkey::PressBack, 20},  {&Monkey::ActSensibly, 95}, {&Monkey::Pause, 5},
      {&Monkey::Resize, 6},      {&Monkey::JumpClock, 3},    {&Monkey::ChangeFaults, 4},
      {&Monkey::Quit, 1},        {&Monkey::Kill, 1},
  };
  // The weights add up to 1000, so every roll from 0 to 999 finds a habit. A roll of 650 becomes
  // 230, then 10, then -30, which picks TapTargetTwice. Change one weight and another must make up
  // for it, or high rolls do nothing.
  int roll = dice.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    if ((roll -= habit.weight) < 0) return (this->*habit.act)();
  }
}

// A value listed twice is twice as likely. The list must not be empty.
int Monkey::OneOf(std::initializer_list<int> choices) {
  return std::data(choices)[dice.Range(0, static_cast<int>(choices.size()))];
}

Vec2 Monkey::AnyPoint() { return Screen::Size() * Vec2{dice.Value(), dice.Value()}; }

std::optional<Vec2> Monkey::AnyTargetPoint() {
  std::vector<Ref<PointerTarget>> targets = Scenes::FindAll<PointerTarget>();
  while (!targets.empty()) {
    const auto drawn = targets.begin() + dice.Range(0, static_cast<int>(targets.size()));
    // Bound before the erase, which invalidates the iterator.
    const Entity& object = (*drawn)->entity;
    targets.erase(drawn);
    if (!Camera::Showing(object)) continue;
    const Vec2 point = Driver::ScreenPoint(object);
    // Accepts a target only if a tap at that point would reach it, so one that is covered or off
    // the screen is dropped and another drawn.
    if (Rect{{}, Screen::Size()}.Contains(point) && Pointer::TargetAt(point) == &object) return point;
  }
  return std::nullopt;
}

void Monkey::TapTarget() { game.Tap(AnyTargetPoint().value_or(AnyPoint())); }

void Monkey::TapTargetTwice() {
  const Vec2 point = AnyTargetPoint().value_or(AnyPoint());
  game.Tap(point);
  game.Step(OneOf({0, 2, 8}));
  game.Tap(point);
}

void Monkey::DragBlindly() {
  const Vec2 from = AnyPoint();
  // Half of the drags cover a fifth of the way: from x 100 towards 600 they end at 200.
  const Vec2 to = Lerp(from, AnyPoint(), Chance(0.5) ? 0.2 : 1.0);
  game.Drag(from, to, dice.Range(1, 12));
}

void Monkey::HoldAcrossAnything() {
  game.Press(AnyTargetPoint().value_or(AnyPoint()));
  // These happen while the pointer is down, so the release may meet another scene, size or time.
  if (Chance(0.3)) PressBack();
  if (Chance(0.1)) Pause();
  if (Chance(0.1)) Resize();
  game.Step(dice.Range(0, 120));
  game.Release();
}

void Monkey::MakeMove() {
  // A failed move in a level with no popup open is simply let go; elsewhere half of the failures
  // become a tap.
  if (!player.MakeMove() && (!WatchedGame::IsInLevel() || GameDriver::TopPopup()) && Chance(0.5)) TapTarget();
}

void Monkey::Pause() {
  game.GetEngine().SetPaused(true);
  // The clock must jump between the two calls, so that the time passes while the engine is paused.
  Clock::Jump(std::chrono::seconds(OneOf({1, 40, 2000, 30'000})));
  game.GetEngine().SetPaused(false);
}

void Monkey::Resize() {
  const double height = OneOf({540, 720, 768, 1080, 1440});
  game.GetEngine().Resize({std::round(height * dice.Range(engine::kNarrowestAspect, engine::kWidestAspect)), height});
}

void Monkey::JumpClock() { Clock::Jump(std::chrono::hours(OneOf({-24 * 40, -25, -1, 1, 5, 24, 24, 24 * 8, 24 * 40}))); }

void Monkey::ChangeFaults() {
  services::local::Faults& faults = GameDriver::Faults();
  // With a share of 0 every fault is switched off, so about half of the calls restore all
  // services.
  const double share = Chance(0.5) ? 0 : 0.3;
  for (bool* fault : {&faults.noNetwork, &faults.adStartFails, &faults.noAdFill, &faults.adDisplayFails,
                      &faults.consentFormFails, &faults.remoteDependenciesMissing, &faults.purchaseFails}) {
    *fault = Chance(share);
  }
}

void Monkey::Quit() { RestartKeeping(game, Driver::Ending::Quit, Belongings); }

void Monkey::Kill() { RestartKeeping(game, Driver::Ending::Kill, Achievements); }
