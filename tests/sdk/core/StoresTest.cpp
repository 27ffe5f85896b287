/*
 * Checks three stores of the SDK: the global entries, the configuration and the CSV tables. Global
 * entries keep the exact type they were given and tell a listener of each change. The
 * configuration starts from built-in entries and can take texts from the settings, so that test
 * sets its options before booting. The CSV parser turns text into rows found by their key, and
 * distinguishes input it logs from input it throws on.
 */
#include <gmock/gmock.h>

#include "sdk/core/config/CSVParser.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/GlobalData.h"
#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum SDKConfigKeys;

TEST_F(SdkCoreTest, AGlobalEntryReportsEachStateAndStaysDeadForItsHolder) {
  using enum GlobalDataState;
  std::vector<GlobalDataState> states;
  GlobalDataObject& entry = GlobalData::Get("K");
  entry.SetListener([&](const GlobalDataObject& changed) { states.push_back(changed.CurrentState()); });
  GlobalData::Set("K", 1);
  GlobalData::Set("K", int64_t{2});
  // The entry now holds an int64_t, and reading it as an int is an error, not a conversion.
  EXPECT_THROW(entry.GetData<int>(), std::bad_any_cast);

  GlobalData::Delete("K");
  // The holder's reference can still be used after the deletion, but the write is not reported and
  // does not revive the key. Asking for "K" again gives a new, empty entry.
  entry.Set(3);
  EXPECT_THAT(states, ElementsAre(Created, Updated, Deleted));
  EXPECT_THROW(GlobalData::Delete("K"), std::out_of_range);
  EXPECT_EQ(GlobalData::Get("K").CurrentState(), Empty);
}

TEST_F(SdkTest, TheConfigurationHasEveryKeyAndTakesTextsFromTheSettings) {
  options.settingsJson = R"({"STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS": "a=0.5&b=1"})";
  BootCore();
  // An enum key added without a configuration entry makes the two sizes differ.
  EXPECT_EQ(SDKConfig::GetDictionary().size(), kEnumValues<SDKConfigKeys>.size());
  EXPECT_TRUE(SDKConfig::GetConfigSafe(BOOL_SHOW_BANNER_AUTOMATICALLY, true));
  EXPECT_THAT(SDKConfig::GetSpecialFormattedConfigSafe(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS),
              ElementsAre(Pair("a", "0.5"), Pair("b", "1")));

  constexpr SDKConfigKeys kGoals = STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS;
  EXPECT_THAT(SDKConfig::GetSpecialFormattedConfigSafe(kGoals, {{"d", "1"}}), ElementsAre(Pair("d", "1")));
  SDKConfig::SetConfig(kGoals, std::string("a=1&b"));
  // The default covers a missing text only. A malformed one, here "b" without a value, throws even
  // from the Safe call.
  EXPECT_THROW(SDKConfig::GetSpecialFormattedConfigSafe(kGoals), std::invalid_argument);
}

TEST_F(SdkCoreTest, ACsvTableIsReadByItsKeyColumn) {
  const ValueMap row = {{"EN", "Hello"}, {"Key Id", "hello"}, {"DE", "Hallo"}};
  // The key column may stand anywhere, here second. The three kinds of line ending are mixed on
  // purpose, and the row with an empty key is left out.
  EXPECT_EQ(CSVParser::ParseAsCSV("EN,Key Id,DE\r\nNo key,,x\rHello,hello,Hallo\n"), ValueMap({{"hello", row}}));

  ExpectLog(LogType::Error, "Content can not be empty!");
  EXPECT_FALSE(CSVParser::ParseAsCSV(""));
  ExpectLog(LogType::Error, "Missing Headers!");
  // Key Id with only one other column is answered with the logged error and an empty table, not an
  // exception.
  EXPECT_EQ(CSVParser::ParseAsCSV("Key Id,EN\na,b"), ValueMap());
  // In turn, a row that is too short, a key used twice and a header used twice.
  for (const char* bad : {"Key Id,A,B\nk,1", "Key Id,A,B\nk,1,2\nk,3,4", "Key Id,A,A\nk,1,2"}) {
    EXPECT_THROW(CSVParser::ParseAsCSV(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace zv::sdk
