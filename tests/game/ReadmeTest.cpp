// The README's examples, applied as a reader would.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/game/GameTest.h"

namespace zv {
namespace {

using enum LevelIDs;
using testing::ElementsAre;

// Returns the section from the newline before its heading up to the next "## " heading, or to the
// end of the file, where the oversized count is cut by substr. Deeper headings such as "### " do
// not end it. A file that does not open or a heading that is not found gives an empty string,
// which the test below then rejects as JSON.
std::string ReadmeSection(std::string_view heading) {
  std::ifstream file(README_FILE);
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const size_t start = readme.find("\n## " + std::string(heading) + "\n");
  if (start == std::string::npos) return "";
  return readme.substr(start, readme.find("\n## ", start + 1) - start);
}

/// The lines of the first indented block that starts with `opening`, joined.
std::string ExampleIn(const std::string& section, std::string_view opening) {
  std::istringstream lines(section);
  std::string example;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("    ")) {
      if (!example.empty()) break;
      continue;
    }
    // Until the example has begun, indented lines that do not start with the opening are passed
    // over, so other blocks may come first.
    if (example.empty() && !line.substr(4).starts_with(opening)) continue;
    // Just the four spaces of the block are cut off; deeper indentation stays.
    example += line.substr(4) + "\n";
  }
  return example;
}

/// The names in backticks in the first column of the section's table.
std::set<std::string> TableKeys(const std::string& section) {
  std::istringstream lines(section);
  std::set<std::string> keys;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| `")) continue;
    // The cell of "| `A`, `B` | text" is "`A`, `B`". Split at the backticks, it gives an empty
    // piece, A, a comma with a space, and B, so every second piece is a name.
    std::istringstream cell(line.substr(2, line.find(" |", 2) - 2));
    for (std::string key; std::getline(cell, key, '`');) {
      if (std::getline(cell, key, '`')) keys.insert(key);
    }
  }
  return keys;
}

class ReadmeTest : public GameTest {};

TEST_F(ReadmeTest, TheRemoteConfigurationExampleDoesWhatItSays) {
  const std::string section = ReadmeSection("Remote configuration");
  // The values must be in the options before BootToMenu, as the game takes them at its start.
  options.remoteValuesJson = ExampleIn(section, "{");
  // An ASSERT, because parse would throw on a broken example.
  ASSERT_TRUE(nlohmann::json::accept(options.remoteValuesJson)) << options.remoteValuesJson;
  const auto example = nlohmann::json::parse(options.remoteValuesJson);
  const std::string listExample = example.at("LevelOrder");
  EXPECT_NE(section.find("such as `" + listExample + "`"), std::string::npos) << listExample;
  const std::set<std::string> listed = TableKeys(section);
  // Checked one way: a key of the example must be in the table, but the table may list more.
  for (const auto& [key, value] : example.items()) EXPECT_TRUE(listed.contains(key)) << key << " is not in the table";
  BootToMenu();

  // The expected values from here on are written out by hand, so a change to the README's example
  // must be repeated here.
  EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Aa, AAa));
  EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(-1, 2));
  EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(-1, 3));
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("A"));
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AA"));
  EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("F"));
  EXPECT_FALSE(GameDataManager::ReturnIfLevelPossible(MiniGameTypes::TapTap));
  EXPECT_TRUE(GameDataManager::ReturnIfLevelPossible(MiniGameTypes::DrawSquare));
  EXPECT_EQ(Preferences::GetString("REWARDED_GAMES"), "Fa-") << "the save's own list";
  EXPECT_FALSE(GameConfig::UseTrophyOnCategories());
  EXPECT_EQ(GameConfig::IncomingChallengePanelShowRateFirstTime(), 0);
  EXPECT_EQ(sdk::TembrixSDK::GetInterstitialGapDuration(), 45);
}

}  // namespace
}  // namespace zv
