#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/storage/Preferences.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

constexpr const char* kFile = "preferences.json";

class PreferencesTest : public EngineTest {
 protected:
  /// A folder in the way of the draft that each save writes first fails every save, as a full disk does.
  void BlockSaves() { std::filesystem::create_directories(DataPath("preferences.json.new/held")); }
  void UnblockSaves() { std::filesystem::remove_all(DataPath("preferences.json.new")); }
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesFromTheLastMomentOfARun) {
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("float", 94.1f);
  Preferences::SetFloat("whole float", 100);
  Preferences::SetString("text", "圆 \"x\"");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 94.1f);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 100);
  EXPECT_EQ(Preferences::GetInt("whole float", 7), 7);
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
  const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
  for (const std::string bytes : {"", "{\"best\": 9", "[1]", "\xff\x01", deep.c_str(), "{\"best\": 1e999}"}) {
    Quit();
    WriteData(kFile, bytes);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("best")) << bytes.substr(0, 20);
    Preferences::SetInt("best", 1);
    Step();

    const std::string keptAs = ++count == 1 ? "preferences.json.damaged" : fmt::format("{}.damaged{}", kFile, count);
    EXPECT_EQ(ReadData(keptAs), bytes);
    EXPECT_EQ(CountLog(LogType::Error, "Could not read preferences.json"), count);
  }
}

TEST_F(PreferencesTest, ReadsOnlyARegularFileOfABoundedSizeAndNeverWaitsForOne) {
  const struct {
    std::function<void(const std::string& path)> make;
    const char* reason;
  } cases[] = {
      {[](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "is not a regular file"},
      {[](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "is not a regular file"},
      {[](const std::string& path) {
         std::ofstream{path};
         std::filesystem::resize_file(path, 65 << 20);
       },
       "is larger than the 64 MB that the game reads"},
  };
  int count = 0;
  for (const auto& [make, reason] : cases) {
    Quit();
    make(DataPath(kFile));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("best"));
    EXPECT_EQ(CountLog(LogType::Error, "); it is kept as preferences.json.damaged"), ++count);
    EXPECT_GT(CountLog(LogType::Error, fmt::format("preferences.json {})", reason)), 0);
  }
  Preferences::SetInt("best", 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("best"), 1);
}

TEST_F(PreferencesTest, DropsAloneAndNamesEachValueThatCannotBeUsed) {
  const char* unusable[] = {"true",  "null",      "[1,2]", "{\"float\":\"1e50\"}", "{\"float\":\"inf\"}",
                            "1e300", "3000000000"};
  int count = 0;
  for (const char* value : unusable) {
    Quit();
    WriteData(kFile, fmt::format("{{\"DrawCircle\": {}, \"DrawSquare\": 88.5, \"Jokers\": 3}}", value));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("DrawCircle")) << value;
    EXPECT_EQ(Preferences::GetFloat("DrawSquare"), 88.5f) << value;
    EXPECT_EQ(Preferences::GetInt("Jokers"), 3) << value;
    EXPECT_EQ(CountLog(LogType::Warning, "for \"DrawCircle\", which the game cannot use"), ++count) << value;
    EXPECT_FALSE(ReadData("preferences.json.damaged")) << value;
  }
}

TEST_F(PreferencesTest, KeepsNoNumberThatCouldNeverBeBeaten) {
  Preferences::SetFloat("best", 50);
  Preferences::SetFloat("best", NAN);
  Preferences::SetFloat("best", -INFINITY);
  EXPECT_EQ(Preferences::GetFloat("best"), 50);
  EXPECT_EQ(CountLog(LogType::Error, "\"best\" is not saved"), 2);
}

TEST_F(PreferencesTest, AFailedSaveIsSaidOnceAndTriedAgainUntilItLands) {
  Preferences::SetFloat("best", 1);
  Step();
  BlockSaves();
  for (float best = 2; best <= 4; ++best) {
    Preferences::SetFloat("best", best);
    Step(90);
  }
  EXPECT_EQ(CountLog(LogType::Error, "Could not save preferences.json"), 1);

  UnblockSaves();
  Pause();
  StepSeconds(2);
  EXPECT_EQ(ReadData(kFile), "{\n  \"best\": 4.0\n}");
  EXPECT_EQ(CountLog(LogType::Log, "preferences.json is saved again"), 1);
}

TEST_F(PreferencesTest, ANewBestMadeWhileTheDiskIsFullIsSavedAtQuit) {
  BlockSaves();
  Preferences::SetFloat("best", 7);
  Step();
  UnblockSaves();
  Restart();
  EXPECT_EQ(Preferences::GetFloat("best"), 7);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Preferences::SetInt("best", 1);
  Step();
  BlockSaves();
  Preferences::SetInt("best", 2);
  Restart();

  EXPECT_EQ(CountLog(LogType::Error, "Could not save preferences.json"), 1);
  EXPECT_EQ(Preferences::GetInt("best"), 1);
}

}  // namespace
}  // namespace zv
