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

TEST_F(SettingsTest, AHostIsANameOrAnAddressWithAPortIfNeedBe) {
  const std::pair<const char*, bool> hosts[] = {
      {"example.org", true},        {"telemetry.example:54325", true},
      {"10.0.0.2:8443", true},      {"[::1]:443", true},
      {"[fe80::1]", true},          {"https://example.org", false},
      {"example.org/event", false}, {"exa mple.org", false},
      {"example.org:", false},      {"example.org:70000", false},
      {"example.org:80:81", false}, {"[::1", false},
      {"[::1]443", false},          {":443", false},
  };
  for (const auto& [host, isHost] : hosts) {
    options.settingsJson = fmt::format(R"({{"telemetryHost": "{}"}})", host);
    Boot();
    EXPECT_EQ(Settings::GetHost("telemetryHost"), isHost ? host : "") << host;
    Settings::GetHost("telemetryHost");
    EXPECT_EQ(
        CountLog(
            LogType::Warning,
            fmt::format(
                R"(The setting "telemetryHost" must be a host name or address, with a port if need be, such as "example.com:8443"; "{}" is not one)",
                host)),
        isHost ? 0 : 1)
        << host;
  }
}

}  // namespace
}  // namespace zv
