/*
 * Boots the game with and without admission to the developer console and reads the text lines at
 * the upper left of the screen. The lines are compared by their position, so the tests also cover
 * the order in which a developer sees them.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "tests/game/GameTest.h"
#include "tools/autoplay/ConsoleAdmission.h"

namespace zv {
namespace {

class DeveloperDisplaysTest : public GameTest {
 protected:
  void BootOnDevice(bool isAdmitted) {
    ApplicationSetup setup = MakeGameSetup();
    setup.version = "2.4.0";
    // Admission is written into the setup, so it has to come before the setup is moved into the
    // boot.
    if (isAdmitted) autoplay::AdmitToConsole(*this, setup);
    Boot(std::move(setup));
    autoplay::ReachMenu(*this);
    Step(60);
  }

  /// The lines at the upper left that are on screen, from the top.
  std::vector<std::string> Lines() const {
    std::vector<const Text*> texts;
    // A missing canvas and an inactive one both give an empty list, so either satisfies the test
    // for players.
    if (const GameObject* canvas = Find("DeveloperLines"); canvas && canvas->IsActiveInScene()) {
      for (const Text* text : canvas->GetAllInChildren<Text>()) texts.push_back(text);
    }
    // Screen y grows upwards, so sorting by the top edge in descending order puts the highest line
    // first.
    std::ranges::sort(texts, std::greater{}, [](const Text* text) { return text->GetRect().ScreenBounds().max.y; });
    std::vector<std::string> lines;
    for (const Text* text : texts) lines.push_back(text->GetText());
    return lines;
  }
};

TEST_F(DeveloperDisplaysTest, ADeveloperSeesTheFrameRateTheBuildAndTheSessionsGameLineUnderLine) {
  BootOnDevice(true);
  const PixelSize resolution = Graphics::Resolution();
  std::vector<std::string> lines = Lines();
  // Stops the test here if a line is missing, because the indexing below relies on five.
  ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(lines);
  // A stepped frame lasts 1/60 s, which is 16.7 ms.
  EXPECT_EQ(lines[0], "16.7 ms (60 fps)");
  EXPECT_EQ(lines[1], fmt::format("RESOLUTION : {} x {}", resolution.x, resolution.y));
  EXPECT_TRUE(lines[2].starts_with(" Avg Ratio : ")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with(" BUILD : 2.4.0  ")) << lines[3];
  EXPECT_EQ(lines[4], "GAME :  MainMenu  Ea") << "the level that the level flow loaded";
}

TEST_F(DeveloperDisplaysTest, APlayerSeesNone) {
  BootOnDevice(false);
  EXPECT_TRUE(Lines().empty()) << testing::PrintToString(Lines());
}

}  // namespace
}  // namespace zv
