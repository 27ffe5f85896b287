/*
 * Covers the ways to get and use a joker: help during a run, a continue after it, a rewarded ad in
 * place of a missing joker, and the daily bonus for sharing. Tests start an empty game with the
 * joker rules they need and read the list of signals the hub sent it, where "help" and "continue"
 * are uses and "go" is the start after a continue. The length of a watched ad decides whether it
 * pays.
 */
#include "engine/storage/Settings.h"
#include "engine/ui/style/Key.h"
#include "tests/game/modes/hub/HubTest.h"
#include "tools/harness/Inspection.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HubJokerTest = HubTest;

TEST_F(HubJokerTest, MashingTheJokerSpendsOne) {
  Saved().SetAvailableJokerCount(3);
  Play({.helpsInPlay = true});
  EXPECT_EQ(TextOf("JokerAmount"), "3");
  // Mash taps the place five times over, yet a single use may go through, taking the stock from 3
  // to 2.
  Mash({"JokerButton"});
  EXPECT_THAT(heard, ElementsAre("help"));
  EXPECT_EQ(Jokers(), 2);
  EXPECT_FALSE(Find("JokerButton"));
  EXPECT_FALSE(analytics.Take("GD_KeyClicked").at(0).At("IsRewardedWatch").To<bool>());
}

TEST_F(HubJokerTest, HelpThatEndsTheRunLeavesTheResultOpen) {
  Play({.helpsInPlay = true});
  // This listener ends the run from inside the joker's own signal. Whatever the hub does after
  // sending it must not close the result that has just opened.
  Running().EndChallengeUI->JokerUsed.Add([] { Running().LevelEndSequence(80, false); });
  Press("JokerButton");
  StepSeconds(0.5);
  EXPECT_TRUE(IsPressable("RetryButton"));
}

TEST_F(HubJokerTest, WithNoneLeftAWholeAdWinsOneWithoutSpendingIt) {
  Saved().SetAvailableJokerCount(0);
  Play({.helpsInPlay = true});
  EXPECT_TRUE(Find("RewardedIcon"));
  // One second is too short to earn the reward; the default of 3.5 seconds used below is enough.
  WatchAdFrom("JokerButton", 1);
  EXPECT_EQ(Jokers(), 0);

  WatchAdFrom("JokerButton");
  EXPECT_EQ(TextOf("JokerAmount"), "1");
  EXPECT_FALSE(Find("RewardedIcon"));
  // The ad only adds a joker to the stock. The game hears nothing until the player presses the
  // button again to use it.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(analytics.Take("GD_KeyClicked").at(0).At("IsRewardedWatch").To<bool>());
}

TEST_F(HubJokerTest, WithoutAnAdThePlayerIsToldAndTheOfferStays) {
  options.settingsJson = R"({"ads": "none"})";
  // The fixture has already booted with ads, so the game is booted again to take up the new
  // settings.
  BootToMenu();
  Play({.continues = true});
  Finish(80);
  Press("ContinueRunButton");
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("No video available!"));
  EXPECT_TRUE(IsPressable("ContinueRunButton"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HubJokerTest, ThePointerShowsOnceAndOnlyWithTheKey) {
  const auto pointsAfter = [&](JokerRules jokers) {
    Play(jokers);
    StepSeconds(1);
    return Find("TutorialPointer") != nullptr;
  };
  EXPECT_FALSE(pointsAfter({}));
  GameConfig::Options().hintButtonOn = false;
  // With the joker button switched off, the pointer must neither show nor use up its single
  // showing, which the next run but one line below still expects.
  EXPECT_FALSE(pointsAfter({.helpsInPlay = true}));
  EXPECT_FALSE(Find("JokerButton"));
  GameConfig::Options().hintButtonOn = true;
  EXPECT_TRUE(pointsAfter({.helpsInPlay = true}));
  EXPECT_FALSE(pointsAfter({.helpsInPlay = true}));
}

TEST_F(HubJokerTest, AContinueGoesOnFromTheScoreOncePerRun) {
  Play({.continues = true});
  Finish(80);
  WatchAdFrom("ContinueRunButton");
  // "go" follows without a tap because tapToContinue is not set.
  EXPECT_THAT(heard, ElementsAre("continue", "go"));
  EXPECT_EQ(analytics.Take("GD_ContinueButton").size(), 1u);
  EXPECT_EQ(Jokers(), 1);
  EXPECT_EQ(TextOf("LiveScore"), "80.0%");
  EXPECT_EQ(TextOf("HighScore"), "80.0%");
  // A continue takes down the whole result, including the buttons and the new best of the first
  // finish.
  for (const char* name : {"Hub/Scrim", "NewBest", "ContinueOffer", "ShareButton", "RetryButton", "NextButton"})
    EXPECT_FALSE(Find(name)) << name;

  // The continued run may report again, and the better score replaces the 80 already saved. The
  // offer does not return until a retry starts a new run, even if that one scores less.
  Finish(85);
  EXPECT_EQ(Saved().GetHighScore(kHigherIsBetter), 85);
  EXPECT_FALSE(Find("ContinueOffer"));
  AwaitSwap([&] { Press("RetryButton"); });
  Finish(75);
  EXPECT_TRUE(IsPressable("ContinueRunButton"));
}

TEST_F(HubJokerTest, AContinueCanWaitForATapAndCallsOffTheDelayedButtons) {
  GameConfig::Options().levelEndElementsShowDelay = 5;
  Play({.continues = true, .tapToContinue = true});
  Finish(80);
  EXPECT_FALSE(Find("RetryButton"));
  WatchAdFrom("ContinueRunButton");
  // The buttons were due 5 seconds after the finish. The ad takes about 4 of them and 6 more pass
  // here, so they would be showing if the continue had not called them off.
  StepSeconds(6);
  EXPECT_FALSE(Find("RetryButton"));
  EXPECT_THAT(heard, ElementsAre("continue"));
  Mash({"TapToContinue"});
  EXPECT_THAT(heard, ElementsAre("continue", "go"));
}

TEST_F(HubJokerTest, TheOfferEndsWithItsCountdownOrAnAdCutShort) {
  Play({.continues = true});
  Finish(80);
  // Finish has already stepped 0.5 seconds, so this is 4.7 seconds into the offer, with one second
  // on show. The next 0.6 lead to 5.3, past its end.
  StepSeconds(4.2);
  EXPECT_EQ(TextOf("Seconds"), "1");
  StepSeconds(0.6);
  EXPECT_FALSE(Find("ContinueOffer"));

  Play({.continues = true});
  Finish(70);
  WatchAdFrom("ContinueRunButton", 1);
  EXPECT_FALSE(Find("ContinueOffer"));
  EXPECT_TRUE(IsPressable("RetryButton"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HubJokerTest, SharingEarnsOneJokerADay) {
  float best = 80;
  const auto shareANewBest = [&] {
    Play();
    // Each call scores one more than the last, 81, 82 and 83, because the share button comes only
    // with a new best.
    Finish(++best);
    // Read before sharing, so that the promise on the button is compared with what the share then
    // pays.
    const bool isPromised = Find("ShareButton/Face/Bonus");
    const int before = Jokers();
    Mash({"ShareButton"});
    EXPECT_EQ(Jokers() - before, isPromised ? 1 : 0);
    return isPromised;
  };
  EXPECT_TRUE(shareANewBest());
  SkipTime(std::chrono::hours(23));
  EXPECT_FALSE(shareANewBest());
  // This is 24 hours after the first share. The unpaid one an hour ago has not started the wait
  // again.
  SkipTime(std::chrono::hours(1));
  EXPECT_TRUE(shareANewBest());
}

TEST_F(HubJokerTest, TheBonusOnTheShareKeyClearsEachOfItsCaptions) {
  Play();
  Finish(90);
  StepSeconds(1);
  const GameObject& bonus = Get("ShareButton/Face/Bonus");
  const Bounds2D badge = CenteredBounds(ScreenPosition(bonus), *inspect::ScreenSize(bonus));
  for (const char* caption : {"Share", "Share it!", "Show off"}) {
    Get("ShareButton").Get<Key>()->SetLabel(caption, 60);
    Step();
    const Bounds2D ink = *inspect::TextInkOf(Get("ShareButton/Face/Caption/Label"));
    // Two boxes overlap if, on both axes, the larger of their lower edges is below the smaller of
    // their upper ones. Ink from 0 to 50 and a badge from 60 to 80 give 60 < 50, which is false,
    // so they are apart; edges that just touch also pass.
    EXPECT_FALSE(glm::all(glm::lessThan(glm::max(ink.min, badge.min), glm::min(ink.max, badge.max)))) << caption;
  }
}

TEST_F(HubJokerTest, TheShareTextCarriesOnlyTheStoreLinksThatAreSet) {
  Play();
  Finish(94.5f);
  Press("ShareButton");
  StepSeconds(0.3);
  EXPECT_TRUE(Shows("Copied"));
  // Loaded between two presses on the same result, so the text must be put together at each share.
  Settings::Load(R"({"playStoreUrl": "https://store.invalid/z"})");
  Press("ShareButton");
  const std::string dare = "My best circle is 94.5% perfect, can you beat that?";
  EXPECT_THAT(Platform().GetDevice().shares, ElementsAre(dare, dare + " \nPlay Store:\nhttps://store.invalid/z"));
}

}  // namespace
}  // namespace zv
