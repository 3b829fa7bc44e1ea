/*
 * Plays clips through the sound layer and checks which can be heard as simulated time passes. Each
 * test makes its own driver first and then compares the audible clips at chosen moments, before
 * and after delays, fades and stops.
 */
#include "engine/audio/sounds.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/playback.h"
#include "playtest/driver/driver.h"

namespace {

using testing::ElementsAre;

const std::string kEffect = "DecorComplete";

std::vector<std::string> Heard() {
  std::vector<std::string> clips;
  for (const PlayingClip& playing : Playback::All()) {
    // A muted clip has no volume and a delayed one has negative elapsed time, so both are playing
    // but not heard.
    if (playing.volume > 0 && playing.Elapsed() >= 0) clips.push_back(playing.clip);
  }
  return clips;
}

TEST(Sounds, ACappedEffectStartsOnceAFrameAndAgainOnlyWhenThereIsRoom) {
  Driver driver;
  // The second call in a frame is refused even when there is room. The two extra frames find every
  // place taken, so there the first call is refused as well.
  for (int frame = 0; frame < Sounds::kCapacity + 2; ++frame) {
    EXPECT_EQ(static_cast<bool>(Sounds::PlayCapped(kEffect, "cap")), frame < Sounds::kCapacity);
    EXPECT_FALSE(Sounds::PlayCapped(kEffect, "cap"));
    driver.Step();
  }
  ASSERT_TRUE(driver.RunUntil([] { return Heard().empty(); }));
  EXPECT_TRUE(Sounds::PlayCapped(kEffect, "cap"));
}

TEST(Sounds, ALoopWaitsForItsDelayAndFollowsTheMuteSwitch) {
  Driver driver;
  const Voice voice = Sounds::Play(kEffect, true, 1);
  driver.Run(0.9);
  EXPECT_TRUE(Heard().empty());
  // Long enough to show that the loop keeps sounding well after its delay.
  driver.Run(30);
  EXPECT_THAT(Heard(), ElementsAre(kEffect));

  Sounds::SetEffectsMuted(true);
  EXPECT_TRUE(Heard().empty());
  voice.Stop();
  EXPECT_FALSE(voice);
}

TEST(Sounds, MusicFadesOverToAPlaylistAndGoesRoundIt) {
  Driver driver;
  Sounds::PlayMusic({kEffect});
  driver.Run(2);
  Sounds::PlayMusic({"LevelMusic1", "LevelMusic2"});
  // Early in the change only the old music is heard; a second later only the new.
  driver.Run(0.2);
  EXPECT_THAT(Heard(), ElementsAre(kEffect));
  driver.Run(1);
  EXPECT_THAT(Heard(), ElementsAre("LevelMusic1"));

  // A second play of the first track means that the list has wrapped round, with the other track
  // played once between.
  EXPECT_TRUE(driver.RunUntil([] { return Sounds::PlayCount("LevelMusic1") == 2; }, 600));
  EXPECT_EQ(Sounds::PlayCount("LevelMusic2"), 1);
  Sounds::StopMusic();
  driver.Run(1.1);
  EXPECT_TRUE(Playback::All().empty());
}

TEST(Sounds, ASourceFallsSilentWithItsObjectAndReportsAnUnknownClip) {
  Driver driver;
  auto& source = Entity::Create("speaker").Add<AudioSource>();
  source.clip = "LevelMusic1";
  source.Play();
  source.PlayOneShot(kEffect);
  source.PlayOneShot("Yodel");
  EXPECT_THAT(Failures::Take(), ElementsAre(testing::HasSubstr("Yodel")));
  EXPECT_THAT(Heard(), ElementsAre("LevelMusic1", kEffect));

  source.entity.Destroy();
  driver.Step();
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
