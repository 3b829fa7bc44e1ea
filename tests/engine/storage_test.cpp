/*
 * Checks that files and settings outlive failed writes, abrupt ends and damaged contents. The
 * settings tests restart the engine on the same data folder and then look at what it loads or sets
 * aside.
 */
#include "engine/app/files.h"
#include "engine/app/key_value_store.h"
#include "engine/probe.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Storage, AFailedReplaceNamesTheFileAndLeavesTheOldOne) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "save.txt";
  ReplaceFile(file, "old");
  // The replacement is first written to this temporary name. Linking it to a device that is always
  // full makes that write fail before the old file is touched.
  std::filesystem::create_symlink("/dev/full", folder.Path() / "save.txt.tmp");

  EXPECT_THAT([&] { ReplaceFile(file, "new"); }, ThrowsMessage<std::runtime_error>(HasSubstr("save.txt: No space")));
  EXPECT_EQ(ReadFile(file), "old");
}

TEST(Storage, SettingsSurviveAKillAndKeepTheirTypes) {
  Driver driver;
  KeyValueStore::SetInt("count", 3);
  KeyValueStore::SetDouble("revenue", 2);
  driver.Step();
  // A kill runs no quit hooks, so the values must have reached the disk by the end of the step.
  driver.RestartEngine(Driver::Ending::Kill);

  EXPECT_EQ(KeyValueStore::GetInt("count"), 3);
  EXPECT_EQ(KeyValueStore::GetDouble("revenue"), 2);
  EXPECT_EQ(KeyValueStore::GetString("count", "fallback"), "fallback");
}

TEST(Storage, DamagedSettingsAreMovedAsideNotOverwritten) {
  Driver driver;
  const LogCapture log;
  // One text is cut short, and the other is valid JSON but not an object.
  for (const char* damaged : {"{\"count\": ", "[1]"}) {
    ReplaceFile(driver.DataFolder() / "preferences.json", damaged);
    driver.RestartEngine();
  }

  EXPECT_TRUE(log.Contains("preferences.json cannot be used"));
  EXPECT_EQ(ReadFile(driver.DataFolder() / "preferences.json.damaged-1"), "{\"count\": ");
  EXPECT_EQ(ReadFile(driver.DataFolder() / "preferences.json.damaged-2"), "[1]");
}

}  // namespace
