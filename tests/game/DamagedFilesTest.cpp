/*
 * Spoils the game's saves and configuration and checks that the game still starts, plays a run and
 * logs the trouble. The save tests first play a healthy session to get real files, then damage
 * them between Quit and the next boot, or let the writes themselves fail under a file size limit.
 * The configuration tests put their settings and remote values in place before the only boot. What
 * is checked is the log, the bytes left on disk and whether a run can be played.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Random.h"
#include "sdk/core/utilities/Utf16.h"
#include "tests/game/GameTest.h"
#include "tools/autoplay/Player.h"

// Every file that the game reads, spoilt in each way a crash, a full disk or a meddling hand can spoil it.
namespace zv {
namespace {

using nlohmann::json;

// NameOf uses these values as indices into its table of names, so the two must keep the same
// order.
enum class Spoil { Truncated, Empty, Random, WronglyTyped };

/// Each value of a JSON object turned into one of another type.
json Mistyped(const json& object) {
  // Only the top level is walked: a text becomes 7 and anything else, a nested object or array
  // included, becomes "seven". The keys stay, so the result is still valid JSON and only the types
  // are wrong.
  json mistyped = json::object();
  for (const auto& [key, value] : object.items()) {
    mistyped[key] = value.is_string() ? json(7) : json("seven");
  }
  return mistyped;
}

// `file` matters only for wrong types, where the damage has to fit the file's own format. The
// other kinds work on raw bytes.
std::string Spoilt(Spoil spoil, const std::string& file, const std::string& good) {
  switch (spoil) {
    case Spoil::Truncated:
      // Keeps just over half: of 100 bytes, 51.
      return good.substr(0, good.size() / 2 + 1);
    case Spoil::Empty:
      return "";
    case Spoil::Random: {
      // Seeding with the file's size gives the same noise for the same size, so a failure can be
      // repeated.
      RandomStream dice(good.size());
      std::string noise;
      for (size_t i = 0; i < 300; ++i) noise += static_cast<char>(dice.Int(0, 256));
      return noise;
    }
    case Spoil::WronglyTyped:
      if (file == "playtime2.dat") return sdk::Utf16::Encode("9e0b=many=yes");
      // This save is JSON in UTF-16. It is decoded, changed and encoded again, so that its types
      // are the only thing wrong with it.
      if (file == "playerData.bin") return sdk::Utf16::Encode(Mistyped(json::parse(sdk::Utf16::Decode(good))).dump());
      return Mistyped(json::parse(good)).dump();
  }
  return good;
}

struct Case {
  const char* file;
  Spoil spoil;
  /// What the log must say; empty where the file holds nothing wrong, as an empty file of a store that may be empty.
  const char* logged;
  // Whether the damaged bytes are expected, unchanged, in a copy with ".damaged" added to the
  // file's name.
  bool isKeptAside;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  static constexpr const char* kSpoils[] = {"Truncated", "Empty", "Random", "WronglyTyped"};
  std::string name = std::string(info.param.file) + kSpoils[static_cast<int>(info.param.spoil)];
  // GoogleTest does not take dots in a test's name, so "preferences.json" cut short becomes
  // "preferencesjsonTruncated".
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

constexpr const char* kUnreadable = "Could not read ";

class DamagedFilesTest : public GameTest {
 protected:
  // Needs the menu to be up, and leaves it up again, so that a caller can quit or play on from
  // there.
  void PlayARun() {
    autoplay::OpenGame(*this, MiniGameTypes::TapOnTime);
    EXPECT_TRUE(autoplay::Player(*this, autoplay::kCareful, 1).PlayRun());
    Press("MenuButton");
    ASSERT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); }));
  }
};

/// The saves, spoilt after a first session has written them.
class DamagedSaveTest : public DamagedFilesTest, public testing::WithParamInterface<Case> {};

TEST_P(DamagedSaveTest, IsLoggedKeptAsideAndTheGamePlaysAndSavesAfresh) {
  const Case& spoilt = GetParam();
  BootToMenu();
  PlayARun();
  Quit();
  // `value()` throws if the first session left no such file, so the test cannot pass without real
  // damage.
  const std::string bytes = Spoilt(spoilt.spoil, spoilt.file, ReadData(spoilt.file).value());
  WriteData(spoilt.file, bytes);

  BootToMenu();
  // An empty text means that no complaint is expected, and then the log must not call any file
  // unreadable.
  if (*spoilt.logged) {
    EXPECT_GT(CountLog(LogType::Error, spoilt.logged) + CountLog(LogType::Warning, spoilt.logged), 0);
  } else {
    EXPECT_EQ(CountLog(LogType::Error, kUnreadable), 0);
  }
  // Where no copy is expected, the read must find no file at all.
  EXPECT_EQ(ReadData(std::string(spoilt.file) + ".damaged"), spoilt.isKeptAside ? std::optional(bytes) : std::nullopt);
  PlayARun();

  Quit();
  // The log still holds the complaint about the damaged file, so the count is taken before the
  // last boot and must not rise during it.
  const int unreadable = CountLog(LogType::Error, kUnreadable);
  BootToMenu();
  EXPECT_EQ(CountLog(LogType::Error, kUnreadable), unreadable) << "the new save cannot be read either";
}

// A wrongly typed preferences.json or playerData.bin still parses, so it is reported but not set
// aside, whereas a wrongly typed playtime2.dat counts as unreadable. Emptiness is an error for
// preferences.json only.
INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest,
                         testing::Values(Case{"preferences.json", Spoil::Truncated, kUnreadable, true},
                                         Case{"preferences.json", Spoil::Empty, kUnreadable, true},
                                         Case{"preferences.json", Spoil::Random, kUnreadable, true},
                                         Case{"preferences.json", Spoil::WronglyTyped, "preferences.json holds", false},
                                         Case{"playerData.bin", Spoil::Truncated, kUnreadable, true},
                                         Case{"playerData.bin", Spoil::Empty, "", false},
                                         Case{"playerData.bin", Spoil::Random, kUnreadable, true},
                                         Case{"playerData.bin", Spoil::WronglyTyped, "playerData.bin holds", false},
                                         Case{"playtime2.dat", Spoil::Truncated, kUnreadable, true},
                                         Case{"playtime2.dat", Spoil::Empty, "", false},
                                         Case{"playtime2.dat", Spoil::Random, kUnreadable, true},
                                         Case{"playtime2.dat", Spoil::WronglyTyped, kUnreadable, true}),
                         NameOf);

/// While it lives, a write that would make any file longer than `bytes` fails after it has written up to there, as
/// on a disk that fills up.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
    // could not raise it again in the destructor.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

 private:
  rlimit _before;
};

constexpr const char* kSaves[] = {"preferences.json", "playerData.bin", "playtime2.dat"};

TEST_F(DamagedFilesTest, AWriteThatFailsMidwayLeavesEverySaveAsItWas) {
  BootToMenu();
  PlayARun();
  Quit();
  // A player who has not yet touched the game after loading it, whose session count is still kept.
  WriteData("playtime2.dat", sdk::Utf16::Encode("ab12=2=0"));
  // Taken after playtime2.dat has been replaced, so the comparison below holds for that content
  // too.
  std::map<std::string, std::string> before;
  for (const char* save : kSaves) before[save] = ReadData(save).value();

  {
    // Eight bytes are fewer than any of the saves needs: even "ab12=2=0" takes 16 in UTF-16. The
    // limit ends with this block, so the last boot runs without it.
    const FileSizeLimit fullDisk(8);
    BootToMenu();
    PlayARun();
    // Pausing and quitting happen while the limit still holds, so saves made at those moments fail
    // as well.
    Pause();
    Quit();
  }
  for (const char* save : kSaves) {
    EXPECT_EQ(ReadData(save), before[save]) << save;
    // Unchanged bytes alone could mean that nothing tried to write. The logged error shows that a
    // save was attempted and failed.
    EXPECT_GT(CountLog(LogType::Error, fmt::format("Could not save {}", save)), 0) << save;
  }
  BootToMenu();
  EXPECT_EQ(CountLog(LogType::Error, kUnreadable), 0);
}

// Holds numbers, a flag and a text, so Mistyped has both of its branches to take: 45 becomes
// "seven" and "spring" becomes 7.
constexpr const char* kRemoteValues =
    R"({"InterstitialShowGap": 45, "AftRewIntShowGap": 30, "NoTouchInterstitialEnabled": false, "ConfigID": "spring"})";

struct ConfigCase {
  const char* name;
  const char* settings;
  /// How the remote configuration's file or its cache is spoilt, if it is.
  std::optional<Spoil> remote;
  // The file to write the spoilt values to: the one that the settings name, or the cache. It is
  // not used when `remote` is empty.
  const char* remoteFile;
  const char* logged;
};

class DamagedConfigTest : public DamagedFilesTest, public testing::WithParamInterface<ConfigCase> {};

TEST_P(DamagedConfigTest, IsLoggedAndTheGamePlays) {
  const ConfigCase& spoilt = GetParam();
  // The settings and the file must be in place before the boot, as the game is started only once
  // here.
  options.settingsJson = spoilt.settings;
  if (spoilt.remote) WriteData(spoilt.remoteFile, Spoilt(*spoilt.remote, spoilt.remoteFile, kRemoteValues));
  BootToMenu();
  PlayARun();
  EXPECT_GT(CountLog(LogType::Error, spoilt.logged) + CountLog(LogType::Warning, spoilt.logged), 0);
}

constexpr const char* kNamesRemoteFile = R"({"remoteConfig": "remote.json"})";
constexpr const char* kNotFetched = "Remote configuration was not fetched";

// Each row names its own test, as several rows share a kind of damage or have none. In the first
// row several settings are wrong at once, and the message about "ads" stands for them.
INSTANTIATE_TEST_SUITE_P(
    , DamagedConfigTest,
    testing::Values(ConfigCase{"SettingsWronglyTyped",
                               R"({"ads": 5, "remoteConfig": 3, "telemetryHost": false, "countryHost": [1]})",
                               std::nullopt, "", R"(The setting "ads" must be a text)"},
                    ConfigCase{"TelemetryHostMalformed", R"({"telemetryHost": "https://telemetry.example/event"})",
                               std::nullopt, "", R"(The setting "telemetryHost" must be a host name)"},
                    ConfigCase{"CountryHostMalformed", R"({"countryHost": "country lookup"})", std::nullopt, "",
                               R"(The setting "countryHost" must be a host name)"},
                    ConfigCase{"StoreUrlWronglyTyped", R"({"storeUrl": 5})", std::nullopt, "",
                               R"(The setting "storeUrl" must be a text)"},
                    ConfigCase{"AdTokenWronglyTyped", R"({"adRequest40Token": false})", std::nullopt, "",
                               R"(The setting "adRequest40Token" must be a text)"},
                    ConfigCase{"RemoteTruncated", kNamesRemoteFile, Spoil::Truncated, "remote.json", kNotFetched},
                    ConfigCase{"RemoteEmpty", kNamesRemoteFile, Spoil::Empty, "remote.json", kNotFetched},
                    ConfigCase{"RemoteRandom", kNamesRemoteFile, Spoil::Random, "remote.json", kNotFetched},
                    ConfigCase{"RemoteWronglyTyped", kNamesRemoteFile, Spoil::WronglyTyped, "remote.json",
                               "Remote value InterstitialShowGap is of the wrong type"},
                    // The file is missing, so the last good values are looked for.
                    ConfigCase{"RemoteCacheTruncated", kNamesRemoteFile, Spoil::Truncated, "remoteConfig.cache.json",
                               "The cached remote configuration cannot be used"}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
