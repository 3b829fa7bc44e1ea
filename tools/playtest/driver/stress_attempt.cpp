/*
 * Plays one level with random moves, boosters and hurried swipes, and boils the run down to a
 * single verdict. Each pass of the turn loop may swipe at the first chance; otherwise it settles
 * the board, audits it, then tries a booster or lets the player move. Exceptions and reported
 * failures are gathered at the end and override whatever the loop returned.
 */
#include "playtest/driver/stress_attempt.h"

#include <fmt/ranges.h>

#include "board/board_manager.h"
#include "board/cells/slot.h"
#include "play/input/control_assistant.h"
#include "playtest/driver/board_audit.h"
#include "playtest/driver/level_player.h"

namespace {

constexpr double kHurryShare = 0.3;
constexpr double kBoosterShare = 0.2;
constexpr int kLevelWithEveryBooster = 30;
/// A lock that falls away, or slime that grows, may outlast the turn by a little.
constexpr double kLingerSeconds = 5;

/// Aims at random cells; a booster that takes none of them is put away again.
void UseSomeBooster(LevelDriver& driver, Generator& dice) {
  constexpr std::array kBoosters{"hammer", "h_rocket", "shuffle", "v_rocket", "bomb"};
  const auto pick = [&](const auto& list) { return list.at(dice.Range(0, static_cast<int>(list.size()))); };
  const auto isAiming = [] { return !Driver::FindNamed("boosterGuide").empty(); };

  const std::string button = fmt::format("boosters/{}", pick(kBoosters));
  if (!driver.TapNamed(button, 1)) return;
  driver.Run(0.3);
  // At most twenty cells are tried, and none if no guide is up after 0.3 seconds, so a booster
  // that shows no guide is not followed by stray taps.
  for (int tap = 0; tap < 20 && isAiming(); ++tap) {
    driver.Tap(driver.ScreenPoint(pick(BoardManager::main->AllSlots())->entity));
  }
  // The guide of a booster that has found its cell stays until the board is at rest.
  if (!driver.RunUntil([&] { return !isAiming(); }, 10)) driver.TapNamed(button, 1);
}

class Attempt {
 public:
  // Even seeds play greedily and odd ones at random. The dice take the inverted seed so that they
  // do not share the player's, which gets the seed itself.
  explicit Attempt(std::uint64_t seed)
      : driver({.seed = seed}), dice(~seed), player(seed % 2 == 0 ? PlayerKind::Greedy : PlayerKind::Random, seed) {}

  StressOutcome Play(const TextLevel& level) {
    try {
      for (int& chosen : driver.headStarts) chosen = dice.Value() < 0.15 ? 1 : 0;
      driver.Record().match3Data.level = kLevelWithEveryBooster;
      driver.Record().match3Data.ingameBooster.assign(Match3::kBoosterTypeCount, 99);
      driver.Load(level);
      outcome.result = PlayToEnd();
    } catch (const std::exception& error) {
      Failures::Report(error.what());
    }
    // Checked after the catch, which reports exceptions as failures too, so even a won game ends
    // as an error if anything was reported.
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
      // A hurried move that works skips this turn's audit; one that fails falls through to a
      // settled turn.
      if (dice.Value() < kHurryShare && MoveAtOnce()) continue;
      if (!driver.TrySettle()) return "stuck";
      if (!IsSound()) return "unsound";
      if (dice.Value() < kBoosterShare) {
        UseSomeBooster(driver, dice);
      } else if (!player.TakeTurn(driver)) {
        return "stuck";
      }
    }
    const LevelPlayer::Result result = player.PlayToEnd(driver);
    return result == LevelPlayer::Result::Win ? "win" : result == LevelPlayer::Result::Lose ? "lose" : "stuck";
  }

  // Swipes as soon as the game takes a swap, without settling first. True only if the swipe began
  // a turn within half a second.
  bool MoveAtOnce() {
    const GameMain& game = LevelDriver::Game();
    driver.RunUntil([&] { return ControlAssistant::AcceptsSwap() || game.isGameResult; });
    const std::optional<Gesture> gesture = player.Choose();
    if (!gesture || !ControlAssistant::AcceptsSwap()) return false;
    driver.Swipe(gesture->from, gesture->to);
    return driver.RunUntil([&] { return !game.isTurnResultEnd; }, 0.5);
  }

  bool IsSound() {
    // A decided game counts as sound without an audit. Otherwise a fault must outlast the linger
    // time, and the same again after settling, before it stands.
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
