/*
 * Runs the game headlessly through scripted steps and checks what lies over it: descriptions, the
 * tutorial hand, the rating popup, toasts, transitions, sharing and house ads. A test sets
 * `options`, boots to the menu or the consent dialog, then alternates presses with stepped time
 * and looks objects up by name. `options` must be filled before the boot, which reads them.
 * Expected positions are screen pixels, and expected moments are sums of the seconds stepped so
 * far.
 */
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "game/framework/UIManager.h"
#include "game/framework/catalogue/PromoteCatalogue.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/prompts/EasyTutorialHandler.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/framework/prompts/SavingNotices.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/screens/Toast.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "services/ads/house/Promotions.h"
#include "tests/game/LevelTest.h"
#include "tools/autoplay/Journey.h"

namespace zv {
namespace {

class OverlaysTest : public LevelTest {
 protected:
  // A test that assigns `remoteValuesJson` again replaces this whole text, so it loses the level
  // order and the hand's list of games as well.
  OverlaysTest() { options.remoteValuesJson = R"({"LevelOrder": "Aa", "TutorialHandGames": "\"A\""})"; }

  // Pauses for half a second, in which neither the description nor the hand may be found, then
  // resumes for another half. What is back afterwards is left to the caller to check, because that
  // depends on what was showing before.
  void Interrupt() {
    MiniGameSystemManager::Instance->PauseMinigame(true);
    StepSeconds(0.5);
    EXPECT_FALSE(Find("Description") || Find("Hand") || Find("CenterPoint"));
    MiniGameSystemManager::Instance->ResumeMinigame(true);
    StepSeconds(0.5);
  }

  float HandX() const { return ScreenPosition(Get("TutorialHandOverlay/Main/Hand")).x; }
};

// The same interruption is made twice: while the description is open it must come back on
// resuming, and after `Close` it must stay away.
TEST_F(OverlaysTest, TheDescriptionTakesNoTouchesAndOutlastsAPauseUntilItIsFolded) {
  BootToMenu();
  EXPECT_FALSE(Find("Description"));
  StartLevel();
  Interrupt();
  EXPECT_EQ(TextOf("Description"), "Draw a Perfect Circle!");
  // The topmost hit at the description's own position belongs to the game, so a player can draw
  // straight through the text.
  EXPECT_TRUE(Interface::HitTest(ScreenPosition(Get("Description"))).object->IsInside(Game().Object()));

  MiniGameDescriptionOverlayUI::Close();
  Interrupt();
  EXPECT_FALSE(Find("Description"));
}

// Unlike a pause, a micro game leaves the hand in the scene: `Get` still finds it, and only its
// opacity goes from 1 to 0 and back.
TEST_F(OverlaysTest, AMicroGameOverTheGameFadesItsDescriptionAndHandUntilItEnds) {
  BootToMenu();
  StartLevel();
  TutorialManager::ShowHand(
      {Game().MiniGameCamera(), HandActionTypes::Drag, {-1, 0, 0}, {1, 0, 0}, LoopTypes::Normal, 1});
  StepSeconds(0.5);
  EXPECT_TRUE(ShowsTheDescription());
  EXPECT_EQ(Get("Hand").WorldOpacity(), 1);

  MicroGameSystemManager::Instance->OpenMicroGame(Game(), MicroGameTypes::Spinner);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeSpinButton"); }));
  EXPECT_FALSE(ShowsTheDescription());
  EXPECT_EQ(Get("Hand").WorldOpacity(), 0);

  Press("FreeSpinButton");
  ASSERT_TRUE(StepUntil([this] { return IsPressable("MegaSpinButton"); }));
  Press("NoThanksButton");
  ASSERT_TRUE(StepUntil([this] { return !Find("WheelOfFortune"); }));
  EXPECT_TRUE(ShowsTheDescription());
  EXPECT_EQ(Get("Hand").WorldOpacity(), 1);
}

TEST_F(OverlaysTest, DescriptionsCanBeSwitchedOff) {
  options.remoteValuesJson = R"({"GameDescriptions": false})";
  BootToMenu();
  // The level order went with the replaced remote values, so the game is opened by its type.
  autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
  StepSeconds(1);
  EXPECT_FALSE(Find("Description"));
}

TEST_F(OverlaysTest, TheHandDragsWithPausesInListedGamesOnly) {
  BootToMenu();
  const auto show = [] {
    TutorialManager::ShowHand(
        {Game().MiniGameCamera(), HandActionTypes::Drag, {-1, 0, 0}, {1, 0, 0}, LoopTypes::Normal, 1});
  };
  // No listed game has been started yet, so the request is dropped; it isn't kept for later
  // either, hence the second `show` below.
  show();
  EXPECT_FALSE(Find("Hand"));

  StartLevel();
  show();
  // The times add up to 0.9, 1.5, 2.8 and 3.3 seconds: the hand waits at the start (432), is
  // halfway (540), rests at the end (648) and is back at the start without travelling there. Only
  // the first pair spells out its type, which the list needs for deduction.
  for (const auto& [seconds, x] : {std::pair{0.9, 432}, {0.6, 540}, {1.3, 648}, {0.5, 432}}) {
    StepSeconds(seconds);
    EXPECT_NEAR(HandX(), x, 8);
  }
  // Resuming restores a hand that was showing, but must not bring back one that `HideHand`
  // removed.
  Interrupt();
  EXPECT_TRUE(Find("Hand"));
  TutorialManager::HideHand();
  Interrupt();
  EXPECT_FALSE(Find("Hand"));
}

TEST_F(OverlaysTest, ALaterTutorialPhaseReplacesTheOneThatWaitsAndGoesToAndFro) {
  BootToMenu();
  GameObject& root = StartLevel().Object();
  GameObject& left = root.AddChild("Left", {-1, 0, 0});
  GameObject& right = root.AddChild("Right", {1, 0, 0});
  Camera& camera = Game().MiniGameCamera();
  auto& tutorial = root.Add<EasyTutorialHandler>(std::vector<HandMovementDataWithTransforms>{
      {camera, HandActionTypes::Free, left, left}, {camera, HandActionTypes::Click, left, right, LoopTypes::PingPong}});
  tutorial.ShowTutorial(0, 0.5f);
  tutorial.ShowTutorial(1, 1);
  // At 0.9 seconds the first phase, due at 0.5, would be visible if the second had not replaced
  // it, and the second is due only at 1.
  StepSeconds(0.9);
  EXPECT_FALSE(Find("Hand"));
  StepSeconds(1.35);
  // Now 2.25 seconds have passed, 1.25 of them since the second phase was due. With the ends at
  // 432 and 648, as in the drag test, 594 is three quarters of the way to the right.
  EXPECT_NEAR(HandX(), 594, 10);
  tutorial.Finish();
  EXPECT_FALSE(Find("Hand"));
}

// Calls one and three pass false and aren't checked; two, four, five and six pass true. The popup
// is expected at four and six: two is below the threshold of 3, and five falls between the turns
// of every second call.
TEST_F(OverlaysTest, TheRatingIsAskedForByTheThresholdsAndTakesOneAnswer) {
  options.remoteValuesJson = R"({"ShowRateUsAfterLevel": 3, "RateUsShowInEachXCall": 2})";
  BootToMenu();
  int prompts = 0;
  sdk::TembrixSDK::AddListener(sdk::events::kRate, [&] { ++prompts; });
  const auto retryAsks = [&] {
    RateUsManager::OnLevelSessionCompleted(true);
    StepSeconds(0.5);
    return Find("RateButton") != nullptr;
  };
  RateUsManager::OnLevelSessionCompleted(false);
  EXPECT_FALSE(retryAsks());
  RateUsManager::OnLevelSessionCompleted(false);
  ASSERT_TRUE(retryAsks());
  // The key's place is noted while it can be found, so that a tap can land there after the popup
  // was declined. That late tap must not count as a second answer, so `prompts` stays 0.
  const Vec2 rateKey = ScreenPosition(Get("RateButton"));
  Press("NoThanksButton");
  Tap(rateKey);
  EXPECT_FALSE(retryAsks());
  EXPECT_EQ(prompts, 0);

  ASSERT_TRUE(retryAsks());
  Press("RateButton");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROID__"), 1);
}

TEST_F(OverlaysTest, ToastsAndParticleTransitionsGoByThemselves) {
  BootToMenu();
  ShowToast("First");
  StepSeconds(2);
  ShowToast("No video available!");
  UIManager::Instance->ShowTransition(kRandomTransition);
  StepSeconds(1);
  EXPECT_EQ(TextOf("Toast"), "No video available!");
  // The random transition may pick either particle set, so one of them is enough.
  const auto isRaining = [&] { return Find("PrimarySetParticles/Main") || Find("SecondarySetParticles/Main"); };
  EXPECT_TRUE(isRaining());
  // Six seconds in, the second toast is four seconds old and both it and the particles must have
  // ended unaided.
  StepSeconds(3);
  EXPECT_FALSE(Find("Toast") || isRaining());
}

// A disk or browser storage that is full: the player hears of it once, however many saves fail, and once it is over.
TEST_F(OverlaysTest, APlayerIsToldOnceThatProgressCannotBeSavedAndOnceThatItIsAgain) {
  // A directory stands where the new preferences file would be written, so the save fails. The
  // entry inside keeps it from being removed as an empty directory would be.
  const auto blockSaves = [this] { std::filesystem::create_directories(DataPath("preferences.json.new/held")); };
  // Counts appearances, not frames: a frame adds one only if the text was absent before the step
  // and present after it. A toast already up when counting starts adds nothing.
  const auto countToasts = [this](std::string_view text) {
    int shown = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
      const bool wasShown = Find("Toast") && TextOf("Toast") == text;
      Step();
      shown += !wasShown && Find("Toast") && TextOf("Toast") == text;
    }
    return shown;
  };
  // The block is handed to the boot so that saves already fail during loading.
  BootToMenu(blockSaves);
  EXPECT_EQ(countToasts(SavingNotices::kCannotSave), 1) << "a save that failed while the game loaded";
  for (int best = 1; best <= 3; ++best) {
    Preferences::SetInt("Best", best);
    EXPECT_EQ(countToasts(SavingNotices::kCannotSave), 0);
  }
  std::filesystem::remove_all(DataPath("preferences.json.new"));
  // No value is set after the block is lifted, so this notice has to come from a save that is
  // tried again by itself.
  EXPECT_EQ(countToasts(SavingNotices::kSavedAgain), 1);
  EXPECT_EQ(Preferences::GetInt("Best"), 3);

  // After the recovery a new failure is news again, so the notice must appear once more.
  blockSaves();
  Preferences::SetInt("Best", 4);
  EXPECT_EQ(countToasts(SavingNotices::kCannotSave), 1);
}

TEST_F(OverlaysTest, TheConsentDialogsKeysSoundAsTheGamesDo) {
  BootGame();
  Press("PrivacyPolicyButton");
  EXPECT_TRUE(SoundManager::IsPlaying(SoundTypes::ButtonPress));
  Press("ClosePageButton");
  StepSeconds(1);
  // Silence first, or the sound of an earlier key could satisfy the last check.
  SoundManager::StopAll();
  Press("ContinueButton");
  EXPECT_TRUE(SoundManager::IsPlaying(SoundTypes::ButtonPress));
}

TEST_F(OverlaysTest, SharingTheTrophiesSharesAPictureOnce) {
  options.settingsJson = R"({"playStoreUrl": "https://store.example/zelvantra"})";
  BootToMenu();
  Press("TrophyButton");
  StepSeconds(1);
  // The card's place is kept to check that making the picture leaves it where it was.
  const Vec2 card = ScreenPosition(Get("ScoreCard"));
  const Vec2 key = ScreenPosition(Get("ShareButton"));
  // The second tap comes before any frame is stepped, and must not start a second share.
  Tap(key);
  Tap(key);
  StepSeconds(0.2);
  ASSERT_EQ(Platform().GetDevice().shares.size(), 1);
  EXPECT_TRUE(Platform().GetDevice().shares[0].ends_with("?\nPlay Store:\nhttps://store.example/zelvantra"));
  EXPECT_THAT(Platform().GetDevice().sharedPictures, testing::ElementsAre("share.png"));
  // A PNG file begins with one byte that is not text, followed by these three letters.
  EXPECT_EQ(Platform().GetFiles().Read(platform::Folder::Temporary, "share.png").value().substr(1, 3), "PNG");
  EXPECT_FALSE(ReadData("share.png")) << "a picture is no save";
  StepSeconds(Button::kAppearTime);
  EXPECT_TRUE(IsPressable("ShareButton"));
  EXPECT_EQ(ScreenPosition(Get("ScoreCard")), card);
  EXPECT_EQ(TextOf("ShareButton/Face/Caption/Label"), "Copied!") << "the key says so, where a notice would cover cards";
  EXPECT_FALSE(Find("FeedbackOverlay/Main/Content/Toast"));
  StepSeconds(2);
  EXPECT_EQ(TextOf("ShareButton/Face/Caption/Label"), "Share");
}

TEST_F(OverlaysTest, TheHouseAdsPromoteTheOtherGamesEachWithALineOfItsOwn) {
  BootToMenu();
  // One turn for each game in the catalogue, as `Next` moves the rota on with every call.
  for (size_t turn = 0; turn < Catalogue::All().size(); ++turn) {
    const services::Promotion promotion = services::Promotions::Next();
    EXPECT_FALSE(promotion.tagline.empty()) << promotion.title;
    EXPECT_NE(promotion.tagline, promotion.title);
  }

  autoplay::OpenGame(*this, MiniGameTypes::FlipPancake);
  StepSeconds(2);
  // With Flip Pancake open, a full round of turns must pass it over.
  for (size_t turn = 0; turn < Catalogue::All().size(); ++turn) {
    EXPECT_NE(services::Promotions::Next().title, "Flip Pancake");
  }
}

// Picks the very game whose ad is due, the case in which the rota has to skip ahead, and checks
// that loading it also decodes the art of the ad that follows.
TEST_F(OverlaysTest, AGameIsLoadedWithTheHouseAdThatItsStartTurnsTheBannerTo) {
  BootToMenu();
  // The game that the rota has come to, which a banner turns away from as it starts.
  const std::string due = services::Promotions::Upcoming("").title;
  const auto entry = std::find_if(Catalogue::All().begin(), Catalogue::All().end(),
                                  [&](const GameEntry& game) { return game.name == due; });
  ASSERT_NE(entry, Catalogue::All().end());
  const std::string art = UpcomingPromotionArt(entry->type);
  EXPECT_NE(art, entry->icon);
  // Without this the check after loading would prove nothing, as the art might have been decoded
  // earlier.
  EXPECT_FALSE(Sprite::IsDecoded(art));

  bool isLoaded = false;
  Assets::Load<MiniGameTemplate>(Scene::Root(), Catalogue::AddressOf(entry->type), [&](auto) { isLoaded = true; });
  ASSERT_TRUE(StepUntil([&] { return isLoaded; }));
  EXPECT_TRUE(Sprite::IsDecoded(art));
  services::Promotions::SetPlaying(due);
  EXPECT_EQ(services::Promotions::Next().sprite, art);
}

}  // namespace
}  // namespace zv
