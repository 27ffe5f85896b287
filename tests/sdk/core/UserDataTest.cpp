/*
 * Saves and loads user data and compares the bytes of the file behind it. A save changes memory
 * first and reaches the file at the end of the frame, or earlier when the application pauses,
 * quits or asks for it. The tests therefore control whether a frame is stepped before they read
 * the file or restart. Files written by hand before BootCore show how loading treats other
 * encodings and damage.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/Preferences.h"
#include "sdk/core/data/UserData.h"
#include "tests/sdk/SdkTest.h"
#include "tests/sdk/Utf16Bytes.h"

namespace zv::sdk {
namespace {

constexpr const char* kFile = "playerData.bin";

using UserDataTest = SdkTest;

TEST_F(UserDataTest, IsWrittenAtTheEndOfTheFrameAndReadBackAfterARestart) {
  BootCore();
  UserData::Save("Consent", true);
  UserData::Save("Count", 2);
  UserData::Save("Count", 3);
  UserData::Save("Value", 0.1f);
  UserData::Save("Name", "é\"語😀");
  UserData::Save("List", ValueList{1, 2});
  // Waiting for the worker rules out a write that is merely under way: before the step none has
  // been requested.
  Platform().WaitForWorker();
  EXPECT_FALSE(ReadData(kFile));
  Step();
  // Count was saved twice and appears once, with the last value, in the place of its first save.
  EXPECT_EQ(ReadData(kFile), Utf16Bytes(uR"({"Consent":true,"Count":3,"Value":0.1,"Name":"é\"語😀","List":[1,2]})"));

  Restart();
  EXPECT_TRUE(UserData::Load("Consent", false));
  EXPECT_EQ(UserData::Load<int>("Count"), 3);
  EXPECT_EQ(UserData::Load("Value", 0.0f), 0.1f);
  EXPECT_EQ(UserData::Load("Name", ""), "é\"語😀");
  EXPECT_THAT(UserData::Load<std::vector<int>>("List"), testing::ElementsAre(1, 2));
  EXPECT_EQ(UserData::Load("Missing", 7), 7);
  EXPECT_THROW(UserData::Load<int>("Missing"), std::out_of_range);
  EXPECT_THROW(UserData::Load<int>("Name"), std::invalid_argument);
  // A file edited by hand must not stop the callers that give a default.
  EXPECT_EQ(UserData::Load("Name", 5), 5);
  // A second load of the same wrong value adds no second warning.
  EXPECT_EQ(UserData::Load("Name", 6), 6);
  EXPECT_EQ(CountLog(LogType::Warning, R"(playerData.bin holds "Name" as a value of another type)"), 1);
}

TEST_F(UserDataTest, NothingIsLostWhenNoFrameFollows) {
  BootCore();
  UserData::Save("A", 1);
  // No frame runs between the save and the restart, so the data must be written on the way out.
  Restart();
  EXPECT_TRUE(UserData::HasKey("A"));

  TembrixSDK::AddListener(events::kOnApplicationQuit, [] { UserData::Save("B", 2); });
  Restart();
  TembrixSDK::AddListener(events::kOnApplicationPauseTrue, [this] {
    // C is already in the file when the listener runs, so the data is written before the event
    // goes out. D, saved from within the listener, needs a further write, as no frame follows.
    EXPECT_EQ(ReadData(kFile), Utf16Bytes(uR"({"A":1,"B":2,"C":3})"));
    UserData::Save("D", 4);
  });
  UserData::Save("C", 3);
  Pause();
  Platform().WaitForWorker();
  EXPECT_EQ(ReadData(kFile), Utf16Bytes(uR"({"A":1,"B":2,"C":3,"D":4})"));
}

TEST_F(UserDataTest, TheOldFileIsReplacedAndNeverWrittenInto) {
  const std::string old = Utf16Bytes(uR"({"A":1})");
  WriteData(kFile, old);
  // Both names lead to the same file contents. Writing in place would change "old" as well,
  // whereas putting a new file under the name leaves it alone.
  std::filesystem::create_hard_link(DataPath(kFile), DataPath("old"));
  BootCore();
  UserData::Save("A", 2);
  UserData::ForceSyncSaveData();
  EXPECT_EQ(ReadData(kFile), Utf16Bytes(uR"({"A":2})"));
  EXPECT_EQ(ReadData("old"), old);
}

TEST_F(UserDataTest, ReadsEveryFormThatAFileMayHave) {
  const std::string plain = Utf16Bytes(uR"({"A":1})");
  // Moving the little-endian bytes along by one zero and dropping the last gives the same ASCII
  // text in big-endian order. The length 3 is spelled out because a literal would otherwise end at
  // its zero byte. An empty file and a null both count as no data, without an error.
  const std::pair<std::string, int> files[] = {
      {"\xFF\xFE" + plain, 1},      {std::string("\xFE\xFF\0", 3) + plain.substr(0, plain.size() - 1), 1},
      {"\xEF\xBB\xBF{\"A\":1}", 1}, {"", 0},
      {Utf16Bytes(u"null"), 0},
  };
  for (const auto& [bytes, value] : files) {
    WriteData(kFile, bytes);
    BootCore();
    EXPECT_EQ(UserData::Load("A", 0), value);
  }
  EXPECT_EQ(CountLog(LogType::Error, kFile), 0);
}

TEST_F(UserDataTest, ADamagedFileIsMovedAsideAndLogged) {
  // In turn, an object left open, a list instead of an object, an odd byte at the end and half of
  // a surrogate pair.
  const std::vector<std::string> damaged = {Utf16Bytes(uR"({"A":1)"), Utf16Bytes(u"[1]"), Utf16Bytes(u"{}") + "x",
                                            Utf16Bytes(u"\"\xD800x\"")};
  for (const std::string& bytes : damaged) {
    WriteData(kFile, bytes);
    BootCore();
    UserData::Save("B", 2);
    Quit();
    EXPECT_EQ(ReadData(kFile), Utf16Bytes(uR"({"B":2})"));
  }

  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(DataPath(""))) {
    // The new names are not known to the test, so it looks for the contents. All four must be
    // present, which means that a later damaged file may not overwrite an earlier one.
    kept.push_back(ReadData(file.path().filename().string()).value_or(""));
  }
  EXPECT_THAT(kept, testing::IsSupersetOf(damaged));
  EXPECT_EQ(CountLog(LogType::Error, kFile), 4);
}

TEST_F(UserDataTest, AlteringCallbacksHearEverySaveOfTheirKey) {
  BootCore();
  std::string heard;
  const ListenerId id = UserData::AddAlteringCallback("A", [&](const Value& value) { heard += value.ToString(); });
  // The second save of "A" stores the same value and is still heard, while "B" is not.
  for (const char* key : {"A", "A", "B"}) UserData::Save(key, 1);
  UserData::RemoveAlteringCallback("A", id);
  UserData::Save("A", 2);
  EXPECT_EQ(heard, "11");
}

TEST_F(UserDataTest, TakesAPreferenceOverOnce) {
  BootCore();
  Preferences::SetInt("A", 5);
  EXPECT_EQ(UserData::Load("A", 0, true), 5);
  UserData::Save("A", 6);
  // The preference is still 5, but once the key is in the user data the stored value wins.
  EXPECT_EQ(UserData::Load("A", 0, true), 6);
}

TEST_F(UserDataTest, DeletedDataDoesNotComeBackAsTheApplicationQuits) {
  BootCore();
  Preferences::SetInt("Best", 94);
  UserData::Save("A", 1);
  Step();
  // Leaves a save waiting for the end of the frame. Neither it nor the writes on pause and quit
  // may bring the file back after the deletion.
  UserData::Save("A", 2);
  UserData::DeleteUserData();
  EXPECT_TRUE(Application::Current().WantsToQuit());
  Pause();
  Restart();
  EXPECT_FALSE(ReadData(kFile));
  EXPECT_FALSE(Preferences::HasKey("Best"));
}

}  // namespace
}  // namespace zv::sdk
