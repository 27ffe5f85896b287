#include <cmath>
#include <filesystem>

#include "engine/storage/Preferences.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

constexpr const char* kFile = "preferences.json";

class PreferencesTest : public EngineTest {};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesFromTheLastMomentOfARun) {
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("float", 94.1f);
  Preferences::SetFloat("whole float", 100);
  Preferences::SetFloat("endless", INFINITY);
  Preferences::SetString("text", "圆 \"x\"");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 94.1f);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 100);
  EXPECT_EQ(Preferences::GetInt("whole float", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("endless"), INFINITY);
  EXPECT_EQ(Preferences::GetString("text"), "圆 \"x\"");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, WritesOnlyInFramesThatChangedSomethingPausedOnesToo) {
  Preferences::SetFloat("best", 94.1f);
  Step();
  EXPECT_EQ(ReadData(kFile), "{\n  \"best\": 94.1\n}");

  std::filesystem::remove(DataPath(kFile));
  Preferences::SetFloat("best", 94.1f);
  Step();
  EXPECT_FALSE(ReadData(kFile));

  Preferences::SetFloat("best", 95);
  Pause();
  EXPECT_TRUE(ReadData(kFile));
}

TEST_F(PreferencesTest, KeepsEveryUnreadableFileAsideAndStartsFresh) {
  int count = 0;
  for (const char* bytes : {"", "{\"best\": 9", "[1]", "{\"best\": 9, \"odd\": null}", "\xff\x01"}) {
    Quit();
    WriteData(kFile, bytes);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("best")) << bytes;
    Preferences::SetInt("best", 1);
    Step();

    const std::string keptAs = ++count == 1 ? "preferences.json.damaged" : fmt::format("{}.damaged{}", kFile, count);
    EXPECT_EQ(ReadData(keptAs), bytes);
    EXPECT_EQ(CountLog(LogType::Error, "Could not read preferences.json"), count);
  }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Preferences::SetInt("best", 1);
  Step();
  std::filesystem::create_symlink("/dev/full", DataPath("preferences.json.new"));
  Preferences::SetInt("best", 2);
  Restart();

  EXPECT_EQ(CountLog(LogType::Error, "Could not save preferences.json"), 1);
  EXPECT_EQ(Preferences::GetInt("best"), 1);
}

}  // namespace
}  // namespace zv
