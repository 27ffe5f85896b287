#include "engine/storage/Settings.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

class SettingsTest : public AppTest {};

TEST_F(SettingsTest, AWrongTypeGivesTheDefaultAndOneWarning) {
  options.settingsJson = R"({"ads": 5, "host": "example.org", "unset": null})";
  Boot();

  EXPECT_EQ(Settings::GetString("host"), "example.org");
  EXPECT_EQ(Settings::GetFloat("ads"), 5);
  EXPECT_TRUE(Settings::GetBool("unset", true));
  EXPECT_EQ(Settings::GetString("ads", "house"), "house");
  EXPECT_EQ(Settings::GetString("ads", "house"), "house");
  EXPECT_EQ(CountLog(LogType::Warning, "The setting"), 1);
}

}  // namespace
}  // namespace zv
