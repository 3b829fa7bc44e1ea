#include "playtest/driver/stress_attempt.h"

#include <fmt/ranges.h>

#include "play/input/control_assistant.h"
#include "playtest/driver/board_audit.h"
#include "playtest/driver/level_player.h"

namespace {

constexpr double kHurryShare = 0.3;
/// A lock that falls away, or slime that grows, may outlast the turn by a little.
constexpr double kLingerSeconds = 5;

class Attempt {
 public:
  explicit Attempt(std::uint64_t seed)
      : driver({.seed = seed}), dice(~seed), player(seed % 2 == 0 ? PlayerKind::Greedy : PlayerKind::Random, seed) {}

  StressOutcome Play(const TextLevel& level) {
    try {
      for (int& chosen : driver.headStarts) chosen = dice.Value() < 0.15 ? 1 : 0;
      driver.Load(level);
      outcome.result = PlayToEnd();
    } catch (const std::exception& error) {
      Failures::Report(error.what());
    }
    if (Failures::Count() > 0) {
      outcome.result = "error";
      outcome.fault = fmt::format("{}", fmt::join(Failures::Take(), "; "));
    }
    if (outcome.result == "stuck" || outcome.result == "unsound") outcome.fault += " " + LevelDriver::Describe();
    outcome.frames = driver.Frames();
    return outcome;
  }

 private:
  const char* PlayToEnd() {
    for (const GameMain& game = LevelDriver::Game(); !game.isGameResult; ++outcome.turns) {
      if (dice.Value() < kHurryShare && MoveAtOnce()) continue;
      if (!driver.TrySettle()) return "stuck";
      if (!IsSound()) return "unsound";
      if (!player.TakeTurn(driver)) return "stuck";
    }
    const LevelPlayer::Result result = player.PlayToEnd(driver);
    return result == LevelPlayer::Result::Win ? "win" : result == LevelPlayer::Result::Lose ? "lose" : "stuck";
  }

  bool MoveAtOnce() {
    const GameMain& game = LevelDriver::Game();
    driver.RunUntil([&] { return ControlAssistant::AcceptsSwap() || game.isGameResult; });
    const std::optional<Gesture> gesture = player.Choose();
    if (!gesture || !ControlAssistant::AcceptsSwap()) return false;
    driver.Swipe(gesture->from, gesture->to);
    return driver.RunUntil([&] { return !game.isTurnResultEnd; }, 0.5);
  }

  bool IsSound() {
    const auto passes = [&] { return LevelDriver::Game().isGameResult || AuditBoard().empty(); };
    // What lingers may set off another cascade, which is no fault.
    if (driver.RunUntil(passes, kLingerSeconds) || (driver.TrySettle() && driver.RunUntil(passes, kLingerSeconds))) {
      return true;
    }
    outcome.fault = AuditBoard();
    return false;
  }

  LevelDriver driver;
  Generator dice;
  LevelPlayer player;
  StressOutcome outcome;
};

}  // namespace

StressOutcome PlayUnderStress(const TextLevel& level, std::uint64_t seed) { return Attempt(seed).Play(level); }
