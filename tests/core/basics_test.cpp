/*
 * Checks the shared building blocks of the game: singletons, events, delayed work, formatting,
 * clocks, motion and sound. Tests that need a live engine create a Driver first and then advance
 * it by frames or seconds, while the pure formatting tests do without. Clock::Jump moves the
 * calendar without running frames, so a test steps afterwards to let components notice.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "core/ui/countdown_label.h"
#include "core/ui/ui_edge_snap_position.h"
#include "core/util/bezier_flight.h"
#include "core/util/date_time.h"
#include "core/util/execute_utility.h"
#include "engine/ui/text.h"
#include "playtest/driver/driver.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Service : public DaxSingleton<Service> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

TEST(Singletons, AServiceIsMadeOnceAndOutlivesScenesThatBringACopy) {
  Driver driver;
  const Ref<Service> first = Service::Instance();
  EXPECT_EQ(first->entity.name, "[Service]");

  Scenes::Register("again", [](Entity& root) { root.AddChild("copy").Add<Service>(); });
  Scenes::Load("again");
  driver.Step(2);
  EXPECT_EQ(&Service::Instance(), first.Get());
  EXPECT_EQ(first->inits, 1);
  EXPECT_TRUE(Driver::FindNamed("copy").empty());

  first->entity.Destroy();
  driver.Step();
  // The counter belongs to the instance, so 1 here means a new service was made and initialised,
  // not that the old count carried on.
  EXPECT_EQ(Service::Instance().inits, 1);
}

TEST(EventBus, ChangesDuringANotificationCountFromTheNext) {
  const Driver driver;
  const Tracked first;
  const Tracked second;
  std::vector<int> heard;
  // The first listener clears the event while 2 is being delivered. The second must still hear
  // that 2, and then 3 reaches nobody.
  GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, first, [&](const std::any&) { GlobalEvents().ClearEvent(); });
  GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, second,
                               [&](const std::any& coins) { heard.push_back(std::any_cast<int>(coins)); });
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, 1);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, 2);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, 3);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST(Waiting, OneFalseFrameRestartsTheCount) {
  Driver driver;
  bool idle = true;
  const RoutineHandle wait = Service::Instance().StartRoutine(Utils::WaitFor([&] { return idle; }, 0.11));
  driver.Step(4);
  idle = false;
  driver.Step();
  idle = true;
  // If the 4 idle frames before the break still counted, these 7 would make 11 and the wait would
  // be over, since 8 in a row are enough.
  driver.Step(7);
  EXPECT_TRUE(wait.IsRunning());
  driver.Step();
  EXPECT_FALSE(wait.IsRunning());
}

TEST(Waiting, ADelayedActionDiesWithItsCaller) {
  Driver driver;
  std::vector<int> ran;
  ExecuteUtility::ExecuteAfterSeconds(&Service::Instance(), 1, [&] { ran.push_back(1); });
  ExecuteUtility::ExecuteAfterSeconds(&Service::Instance(), 2, [&] { ran.push_back(2); });
  ExecuteUtility::ExecuteNextFrame(&Service::Instance(), [&] { ran.push_back(0); });
  driver.Run(1.5);
  // The 2-second action is still pending at 1.5; switching off its owner cancels it, though time
  // runs on to 2.5.
  Service::Instance().entity.SetActive(false);
  driver.Run(1);
  EXPECT_THAT(ran, ElementsAre(0, 1));
}

TEST(Utilities, ShuffleReachesEveryOrder) {
  const Driver driver;
  std::set<std::vector<int>> orders;
  // Three items have 6 orders. With a fair shuffle, the chance that 100 rounds miss one is below
  // one in ten million.
  for (int round = 0; round < 100; ++round) {
    std::vector list{1, 2, 3};
    Utils::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST(Utilities, NumbersAreGroupedAsEachLanguageWritesThem) {
  using enum LanguageType;
  // Spanish leaves four digits ungrouped and starts at five; an unknown language falls back to
  // commas.
  const std::tuple<double, LanguageType, std::string> cases[] = {
      {1685, ENGLISH, "1,685"},     {1685, GERMAN, "1.685"},
      {1685, FRENCH, "1\u00a0685"}, {-1200000, UKRAINIAN, "-1\u00a0200\u00a0000"},
      {1685, SPANISH, "1685"},      {16850, SPANISH, "16.850"},
      {1685, JAPANESE, "1,685"},    {999, DUTCH, "999"},
      {1685, UNKNOWN, "1,685"},
  };
  for (const auto& [number, language, expected] : cases) {
    EXPECT_EQ(Utils::GetCurrencyNumberString(number, language), expected) << static_cast<int>(language);
  }
}

TEST(Utilities, Formats) {
  // 90061 seconds is a day, an hour, a minute and a second. The minute and hour formats never roll
  // over into a larger unit, hence 125:00 and 26:00:00. A month after 31 January is clamped to the
  // last day of February, and the week of Wednesday 12 March gives the Sunday before it, at
  // midnight.
  const std::pair<std::string, std::string> cases[] = {
      {Utils::GetCurrencyNumberString(1200000), "1,200,000"},
      {Utils::GetCurrencyNumberString(-999), "-999"},
      {Utils::GetTimeFormat(59), "00:59"},
      {Utils::GetTimeFormat(3600), "01:00:00"},
      {Utils::GetTimeFormat(90061), "1d:01:01:01"},
      {DateTimeUtility::ToMinuteSecond(7500), "125:00"},
      {DateTimeUtility::ToHourMinuteSecond(93600), "26:00:00"},
      {DateTimeUtility::ToDayHour(90000), "1d:01h"},
      {DateTime(2024, 1, 31, 8, 5, 9).AddMonths(1).ToString(), "2024-02-29 08:05:09"},
      {DateTimeUtility::LastOfWeek({2025, 3, 12, 10}).ToString(), "2025-03-09 00:00:00"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Parts compare as numbers: as text, 9.9 would rank above 10.3.
  EXPECT_TRUE(Utils::IsEqualOrHighlIOSVersion("10.3", "iOS 10.3.1"));
  EXPECT_FALSE(Utils::IsEqualOrHighlIOSVersion("10.3", "iPhone OS 9.9"));
}

TEST(Clocks, StoredTimesReadBackAndBrokenOnesAreLongPast) {
  // With local time 14 hours ahead, reading a stored time as local instead of UTC would show up as
  // a different day.
  const Driver driver({.utcOffset = 14h});
  EXPECT_EQ(DateTimeUtility::GetNow().ToString(), "2025-03-13 00:00:00");
  EXPECT_EQ(DateTimeUtility::Get("2025-03-12 10:00:00"), DateTimeUtility::GetUtcNow());
  for (const char* broken : {"", "yesterday", "2025-02-30 00:00:00", "2025-03-12 24:00:00", "0000-01-01 00:00:00"}) {
    EXPECT_EQ(DateTimeUtility::Get(broken), DateTime()) << broken;
  }
}

TEST(Countdown, FollowsTheCalendarClockAndFinishesOnce) {
  Driver driver;
  Entity& label = Entity::Create("label");
  const Text& text = label.Add<Text>();
  int finished = 0;
  // 90000.5 seconds is 25 hours and a bit. The 2-hour jump leaves 23 hours, under a day, so the
  // format changes; the spare half second covers the frame stepped in between. The 30-hour jump
  // overshoots, and the label must stop at zero.
  label.Add<CountdownLabel>(CountdownLabel::Format::DayHourAboveOneDay).Run(90000.5, {kNoOwner, [&] { ++finished; }});
  EXPECT_EQ(text.GetText(), "1d:01h");
  Clock::Jump(2h);
  driver.Step();
  EXPECT_EQ(text.GetText(), "23:00:00");
  Clock::Jump(30h);
  driver.Step(3);
  EXPECT_EQ(text.GetText(), "00:00:00");
  EXPECT_EQ(finished, 1);
}

TEST(Motion, AFlightArcsAndAPanelLeavesByItsOwnSize) {
  Driver driver;
  Entity& gem = Entity::Create("gem");
  BezierFlight::Arc({0, 0}, {100, 0}, 300).Fly(gem, 1);
  Entity& panel = Entity::Create("panel").Place({.at = {30, 10}, .size = {200, 50}});
  UIEdgeSnapPosition(panel, {0, -1.2}).Hide(0.25);
  // Thirty frames are half a second: the flight is midway, at half its 300 arc height, and the
  // panel's 0.25 seconds are over. The panel ends at -1.2 times its height of 50, which is -60
  // whatever its starting y, and keeps its x of 30.
  driver.Step(30);
  EXPECT_NEAR(glm::distance(gem.Position(), {50, 150}), 0, 2);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(30, -60));
}

TEST(Audio, EveryNamedClipShipsAndOtherIndicesAreSilent) {
  const Driver driver;
  // Walking the whole tables means a newly added clip is checked without touching this test.
  for (const auto& [index, clip] : SoundSFX::Clips()) EXPECT_TRUE(Sounds::Exists(clip)) << clip;
  for (const auto& [id, clip] : ShippedAudioClips()) EXPECT_TRUE(Sounds::Exists(clip)) << clip;
  EXPECT_TRUE(SoundSFX::Play(SFXIndex::BlockSwap));
  EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::CrowMove));
}

}  // namespace
