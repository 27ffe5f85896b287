/*
 * Plays levels at chosen frame rates and checks how the render resolution follows. Frame times are
 * gathered while a level runs, but a new ratio is applied only when the next one starts, so the
 * tests alternate between playing and moving on. The screen layout must not change with the number
 * of pixels.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/input/ResolutionOptimizer.h"
#include "tests/game/LevelTest.h"

namespace zv {
namespace {

// The main menu is a level too, and is measured as one.
class ResolutionTest : public LevelTest {
 protected:
  void PlayAt(float framesPerSecond, double seconds) {
    // Each step lasts one frame of the wanted rate, so 6 s at 30 frames per second are about 180
    // steps.
    for (double passed = 0; passed < seconds; passed += 1 / framesPerSecond) StepFrame(1 / framesPerSecond);
  }

  /// Finishes the running level, and starts the next when the result has been shown.
  void NextLevel() {
    const Ref<MiniGameManager> game = Game();
    game->FinishMiniGame(false, 0);
    // The old game must be gone and its single successor active before anything is measured.
    ASSERT_TRUE(StepUntil([&] { return !game && GameCount() == 1 && Game().Object().IsActiveInScene(); }, 30));
  }
};

TEST_F(ResolutionTest, ASlowDeviceGetsAPictureOfFewerPixelsWithTheSameScreenUnits) {
  BootToMenu();
  const PixelSize full = Graphics::Resolution();
  // Taken at full resolution, to be compared once the picture has shrunk.
  const Vec2 key = ScreenPosition(Get("SettingsButton"));
  StartLevel();
  PlayAt(30, 6);
  EXPECT_LT(ResolutionOptimizer::AverageRatio(), 0.6f);
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1) << "applied when the next level starts";

  NextLevel();
  const float ratio = ResolutionOptimizer::CurrentSetRatio();
  EXPECT_LT(ratio, 0.65f);
  EXPECT_NEAR(Graphics::Resolution().x, full.x * ratio, 1);

  PlayAt(30, 3);
  NextLevel();
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 0.5f) << "a window never samples less";
  // A ratio of 0.5 halves both width and height, leaving a quarter of the pixels.
  EXPECT_NEAR(Graphics::Resolution().x, full.x / 2, 1);
  EXPECT_NEAR(Graphics::Resolution().y, full.y / 2, 1);
  EXPECT_EQ(ScreenPosition(Get("SettingsButton")), key);
  EXPECT_TRUE(IsPressable("SettingsButton"));

  // The fast level would allow a higher ratio, but the ratio only goes down.
  PlayAt(120, 3);
  NextLevel();
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 0.5f) << "never raised again";
}

TEST_F(ResolutionTest, AFastDeviceKeepsItsPicture) {
  BootToMenu();
  StartLevel();
  PlayAt(60, 3);
  NextLevel();
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1);
  EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
}

TEST_F(ResolutionTest, AScaleThatADeveloperChoseOutlastsASlowLevel) {
  BootToMenu();
  Graphics::ChooseRenderScale(0.75f);
  StartLevel();
  // The same slow play lowers the ratio in the first test; here the chosen 0.75 has to stand.
  PlayAt(30, 6);
  NextLevel();
  EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.75f);
}

TEST_F(ResolutionTest, WithNothingMeasuredYetThePictureStays) {
  BootGame();
  Step();
  // Called directly after a single step, before any level has been played, so there is no average
  // to apply and the ratio stays at 1.
  Scene::Root().GetInChildren<ResolutionOptimizer>()->ResolutionSet();
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio(), 1);
  EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
}

}  // namespace
}  // namespace zv
