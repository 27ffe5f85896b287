/*
 * Plays one long visit, from the consent dialog to a restart, as a single test cut into steps that
 * its body calls in turn. The steps share one running game: each starts from the screen, the joker
 * count and the switches that the one before left, so they cannot be reordered or run alone.
 * Touches go in at screen positions, and the outcome is read from the texts and keys shown, the
 * device and the recorded analytics.
 */
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "game/framework/feedback/SoundManager.h"
#include "tests/game/drawing/CircleTest.h"

namespace zv {
namespace {

/// A new player's first visit, by real touches and with no network, in the order of the screens.
class MainRoadTest : public CircleTest {
 protected:
  static int Jokers() { return GameDataManager::GameData().GetAvailableJokerCount(); }
  bool Awaits(std::string_view text) {
    return StepUntil([&] { return Shows(text); });
  }
  // Waits until the key can be pressed, which asks more than Find does: an object may exist before
  // it takes touches.
  bool AwaitsKey(std::string_view name) {
    return StepUntil([&] { return IsPressable(name); });
  }

  /// Presses a key again and again, and waits for the swap that it leads to.
  void Mash(std::string_view key) { MashTogether({key}); }

  /// Presses keys together, a finger on each, again and again.
  void MashTogether(const std::vector<std::string_view>& keys) {
    // The places are read before the first touch, since the first round may already swap the
    // screen and take the keys away. Later rounds touch the same points, whatever lies there by
    // then.
    std::vector<Vec2> places;
    for (const std::string_view key : keys) {
      EXPECT_TRUE(AwaitsKey(key)) << key;
      places.push_back(ScreenPosition(Get(key)));
    }
    StepSeconds(0.4);
    for (int round = 0; round < 4; ++round) {
      // The index of a place is also the number of its finger, so Up lifts the touch that Down
      // began. The fingers all go down before the one Step, to arrive together.
      for (size_t finger = 0; finger < places.size(); ++finger) Down(places[finger], static_cast<int>(finger));
      Step();
      for (size_t finger = 0; finger < places.size(); ++finger) Up(static_cast<int>(finger));
      Step();
    }
    StepSeconds(0.8);
  }

  static Color ColorAt(Vec2 point) {
    const Vec2 pixel = Screen::ToPixels(point);
    return Graphics::Screenshot().At(pixel.x, pixel.y);
  }

  void ConsentAndOpenTheCircle() {
    BootGame();
    Press("ContinueButton");
    EXPECT_TRUE(Find("LoadingScreen"));
    Press("Draw");
    // Two games are touched at once, yet one may open: the single GD_ChallengeStart below shows
    // that the second touch started nothing.
    MashTogether({"DrawCircle", "DrawSquare"});
    EXPECT_TRUE(Find("DrawCircleGame"));
    EXPECT_EQ(analytics.Take("GD_ChallengeStart").size(), 1u);
  }

  void MeetEachAlert() {
    // Lifted after a quarter, turned back, and begun 30 from the dot. None of them ends the round,
    // so the next stroke can follow on the same board.
    const std::pair<Stroke, const char*> mistakes[] = {{Arc(0, 90), "Draw a full circle!"},
                                                       {Join(Arc(0, 90), Arc(85, 40)), "Wrong way!"},
                                                       {{At(0, 30)}, "Too close to the dot!"}};
    for (const auto& [stroke, alert] : mistakes) {
      Drag(stroke);
      EXPECT_TRUE(Awaits(alert)) << alert;
    }
  }

  void DrawANewBestAndShareIt() {
    // The accuracy falls by the share of the first radius that the chalk strays, so 92 % lies at
    // 1.08 times that radius, which is 2 - 0.92.
    const float radius = kRadius * (2 - 0.92f);
    const Stroke stroke = Circle(92);
    Down(stroke.front());
    Step();
    for (size_t i = 1; i < stroke.size(); ++i) {
      Move(stroke[i]);
      Step();
      // The checks run once, halfway round with the finger still down, when 90 degrees is already
      // drawn and 270 is not.
      if (i != stroke.size() / 2) continue;
      EXPECT_TRUE(Shows("92.0%"));
      EXPECT_TRUE(SoundManager::IsPlaying(SoundTypes::Draw_ChalkSound));
      // Straying by 8 % of the first radius turns the chalk from green towards red, to yellow; ahead is the board.
      const Color chalk = ColorAt(At(90, radius));
      EXPECT_GT(std::min(chalk.r, chalk.g), 0.8f);
      EXPECT_LT(chalk.b, 0.2f);
      EXPECT_LT(ColorAt(At(270, radius)).r, 0.2f);
    }
    Up();
    EXPECT_TRUE(Awaits("Only 1% can beat 96.0%!"));
    EXPECT_TRUE(Shows("NEW BEST"));

    Mash("ShareButton");
    EXPECT_THAT(Platform().GetDevice().shares, testing::Contains("My best circle is 92% perfect, can you beat that?"));
    EXPECT_EQ(Jokers(), 2);
  }

  void SpendBothJokersAndWinOne() {
    // The two jokers count down to 1 and then 0. The guide must be gone after each retry, or
    // finding it later would not show that the joker brought it.
    for (int left = 1; left >= 0; --left) {
      Mash("RetryButton");
      EXPECT_FALSE(Find("Guide"));
      Mash("JokerButton");
      EXPECT_TRUE(Find("Guide"));
      EXPECT_EQ(Jokers(), left);
      Drag(Circle(80));
    }
    Mash("RetryButton");
    // With none left, the key asks for one ad, and home, touched with it, does not lead away from it.
    analytics.Take();
    MashTogether({"JokerButton", "MenuButton"});
    StepSeconds(2.7);
    Press("CloseAdButton");
    StepSeconds(1);
    EXPECT_EQ(Jokers(), 1);
    EXPECT_EQ(analytics.Take("AD_REW_DISPLAYED").size(), 1u);
    EXPECT_TRUE(Find("DrawCircleGame"));
  }

  /// Next and Retry pressed together lead to the next game alone.
  void GoOnToTheNextGame() {
    // The last retry left a round open; this circle ends it and brings up the keys of the results.
    Drag(Circle(85));
    analytics.Take();
    MashTogether({"NextButton", "RetryButton"});
    EXPECT_TRUE(StepUntil([this] { return !Find("DrawCircleGame"); }));
    EXPECT_EQ(analytics.Take("GD_NextButtonClicked").size(), 1u);
    EXPECT_TRUE(analytics.Take("GD_TryAgainClicked").empty());
    // The interstitial gap has not passed since the start.
    EXPECT_TRUE(analytics.Take("AD_INT_DISPLAYED").empty());
  }

  void LeaveThroughAnInterstitial() {
    // The minute lets the interstitial gap run out, so the way home now shows the ad that the step
    // before did not.
    StepSeconds(60);
    Press("MenuButton");
    // A failed ASSERT leaves this step alone; the test body still goes on to the next one.
    ASSERT_TRUE(AwaitsKey("CloseAdButton"));
    Press("CloseAdButton");
    EXPECT_EQ(analytics.Take("AD_INT_DISPLAYED").size(), 1u);
    EXPECT_TRUE(AwaitsKey("PlayButton"));
  }

  void VisitTheTrophiesAndTheSwitches() {
    Press("TrophyButton");
    EXPECT_TRUE(Awaits("Trophies"));
    Press("BackButton");
    Press("SettingsButton");
    // Both switches stay turned: the reel then expects no new vibration, and the restarted game
    // expects the sound to be off.
    Press("SoundButton");
    Press("VibrationButton");
    Press("SettingsButton");
    StepSeconds(0.5);
  }

  void PlayTheReelAndComeBack() {
    analytics.Take();
    const size_t vibrations = Platform().GetDevice().vibrations.size();
    Mash("PlayButton");
    EXPECT_TRUE(Find("QuickPlay"));
    StepSeconds(6);
    EXPECT_EQ(analytics.Take("GD_ChallengeStart").size(), 1u);
    EXPECT_EQ(Platform().GetDevice().vibrations.size(), vibrations);
    Press("MenuButton");
    EXPECT_TRUE(AwaitsKey("PlayButton"));
  }
};

TEST_F(MainRoadTest, FromConsentToABestScoreThatIsThereAtTheNextStart) {
  Platform().GetNetwork().isReachable = false;
  ConsentAndOpenTheCircle();
  MeetEachAlert();
  DrawANewBestAndShareIt();
  SpendBothJokersAndWinOne();
  GoOnToTheNextGame();
  LeaveThroughAnInterstitial();
  VisitTheTrophiesAndTheSwitches();
  PlayTheReelAndComeBack();

  Platform().GetWindow().Push({platform::WindowEvent::Type::Quit});
  Step();
  EXPECT_TRUE(Application::Current().WantsToQuit());
  Restart();
  Press("Draw");
  EXPECT_TRUE(Awaits("92.0%"));
  // This is the joker won from the ad, the first two having been spent, so the count shows that
  // the save was kept.
  EXPECT_EQ(Jokers(), 1);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());
  EXPECT_TRUE(Platform().GetNetwork().requests.empty());
}

}  // namespace
}  // namespace zv
