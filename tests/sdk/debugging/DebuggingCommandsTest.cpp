/*
 * Presses the developer console's commands and checks what they do to the SDK, the device and the
 * stored data. The fixture boots the SDK on scripted ads and opens the commands panel; Call taps a
 * command's key, and the effect is then read from a result label, the log, a file or the facade.
 * Some tests restart the application to see what outlives a run, and they must open the panel
 * again before they can call more commands.
 */
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/TembrixIronSource.h"
#include "sdk/core/Events.h"
#include "sdk/core/config/ProjectGitStatus.h"
#include "sdk/debugging/Debugging.h"
#include "services/journal/JournalProviders.h"
#include "tests/sdk/debugging/DebuggingTest.h"

namespace zv::sdk {
namespace {

using DebuggingCommandsTest = DebuggingTest;

TEST_F(DebuggingCommandsTest, TheCommandsAreListedByTheirGroupsInOrder) {
  std::vector<std::string> groups;
  for (const auto& [group, commands] : View().CommandsPanel()->Commands()) groups.push_back(group);
  EXPECT_THAT(groups, testing::IsSupersetOf({"RESOLUTION", "SDK CONFIG", "MEDIATION DEBUGGING", "ANALYTICS DEBUGGING",
                                             "TIMING DEBUGGING", "PERFORMANCE DEBUGGING", "USER DATA", "APP INFO"}));
  // The version comes from the fixture's setup, and the number in brackets equals 1 * 10000 + 2 *
  // 100 + 3.
  EXPECT_EQ(Result("Version"), "1.2.3(10203)");
}

TEST_F(DebuggingCommandsTest, TheResolutionStepsByAQuarterWithinTheScreensOwnPixelsAndATenth) {
  const PixelSize full = Graphics::Resolution();
  EXPECT_EQ(Result("CurrentResolution"), fmt::format("{} x {}", full.x, full.y));
  Call("Incr Res");
  EXPECT_EQ(Graphics::Resolution(), full) << "no more pixels than the screen has";
  Call("Decr Res");
  EXPECT_EQ(Graphics::Resolution().x, full.x * 3 / 4);
  EXPECT_TRUE(Graphics::IsRenderScaleChosen());
  Call("Incr Res");
  // Steps are relative to the current size, so one up does not undo one down: 3/4 * 5/4 is 15/16
  // of the full width. A width of 1080 goes to 810 and then to about 1012, and the tolerance of 1
  // covers the rounding to whole pixels.
  EXPECT_NEAR(Graphics::Resolution().x, full.x * 3 / 4 * 5 / 4, 1);
  // Twelve steps down from 15/16 would end near 0.03, well past the floor of 0.1.
  for (int i = 0; i < 12; ++i) Call("Decr Res");
  EXPECT_NEAR(Graphics::RenderScale(), 0.1f, 1e-6f) << "never down to nothing";
  EXPECT_GT(Graphics::Resolution().x, 0);
  EXPECT_EQ(Result("CurrentResolution"), fmt::format("{} x {}", Graphics::Resolution().x, Graphics::Resolution().y));
}

TEST_F(DebuggingCommandsTest, CopyUserIdPutsTheIdOnTheClipboardEvenWhenThereIsNoneYet) {
  Platform().GetDevice().clipboard = "before";
  Call("Copy User Id");
  // The earlier "before" must be gone even if the stored id is empty.
  EXPECT_EQ(Platform().GetDevice().clipboard, UserData::Load("USER_APP_WISE_UID", ""));
  UserData::Save("USER_APP_WISE_UID", "u-42");
  Call("Copy User Id");
  EXPECT_EQ(Platform().GetDevice().clipboard, "u-42");
}

TEST_F(DebuggingCommandsTest, TheAdSwitchesWriteAndReadTheFacade) {
  for (const std::string label : {"AreInterstitialAdsEnabled", "AreBannerAdsEnabled"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(Result(label), "True");
    GameObject& block = Block(label);
    for (const bool enabled : {false, true}) {
      // The toggle's label is the value it will pass, and a tap flips it. It is therefore found by
      // whichever label it has now and tapped only if that differs from the wanted value; "Call
      // Setter" then applies it.
      Key& toggle = KeyIn(block, HasKey(block, "True") ? "True" : "False");
      if (toggle.Label()->GetText() != (enabled ? "True" : "False")) TapIn(toggle.Object());
      TapIn(KeyIn(block, "Call Setter").Object());
      EXPECT_EQ(Result(label), enabled ? "True" : "False");
      // The facade answers in the opposite sense, disabled instead of enabled.
      const bool disabled = label == "AreBannerAdsEnabled" ? TembrixSDK::AreBannerAdsDisabled()
                                                           : TembrixSDK::AreInterstitialAdsDisabled();
      EXPECT_EQ(disabled, !enabled);
    }
  }
}

TEST_F(DebuggingCommandsTest, DeleteUserDataClearsTheStoreAndThePreferencesQuitsAndLeavesTheRest) {
  UserData::Save("DeveloperNote", "kept till now");
  Preferences::SetInt("Best", 94);
  TembrixSDK::SendAnalyticEvent("level_start", {});
  Step(2);
  ASSERT_TRUE(ReadData(UserData::kFileName));
  // Kept from before the deletion as the baseline for the last check.
  const std::optional<std::string> journal = ReadData(services::JournalAnalytics::kFile);
  ASSERT_TRUE(journal);

  Call("Delete User Data");
  EXPECT_TRUE(Application::Current().WantsToQuit());
  Step();
  // Looked at before the restart, since a new run may write the store again.
  EXPECT_FALSE(ReadData(UserData::kFileName));
  Restart();
  EXPECT_FALSE(UserData::HasKey("DeveloperNote"));
  EXPECT_FALSE(Preferences::HasKey("Best"));
  // The next run may append to the journal, so the old content has to be its beginning and not the
  // whole of it.
  EXPECT_TRUE(ReadData(services::JournalAnalytics::kFile).value_or("").starts_with(*journal))
      << "what others keep in the data folder stays";
}

TEST_F(DebuggingCommandsTest, TheValidatorTheCrashAndTheRevisionsReport) {
  Call("IronSource Validator");
  // Either level will do, as the test does not depend on what the validator finds.
  EXPECT_TRUE(Logged(LogType::Log, "Ad integration: ") || Logged(LogType::Warning, "Ad integration: "));
  // Without this the logged exception would fail the test in AppTest's destructor.
  ExpectLog(LogType::Exception, "[IGNORE] CRASHLYTICS FAKE EXCEPTION");
  Call("Crashlytics-FakeCrash");
  EXPECT_TRUE(Logged(LogType::Exception, "[IGNORE] CRASHLYTICS FAKE EXCEPTION"));
  Call("Show Git Heads");
  EXPECT_TRUE(StepUntil([this] { return Shows("Git Revisions"); }, 2));
  std::string revisions;
  for (const auto& [name, revision] : ProjectGitStatus::GitRevisions()) {
    // The separator goes before each name but the first. Names A and B with revisions 1 and 2 give
    // "A:\n1:\nB:\n2", and the check below adds the final colon.
    revisions += (revisions.empty() ? "" : ":\n") + name + ":\n" + revision.ToString();
  }
  EXPECT_TRUE(Shows(revisions + ":")) << "name and revision on lines of their own, with nothing after the last";
}

TEST_F(DebuggingCommandsTest, TheTestSuiteAsksForARestartAndOpensInTheNextRunOnceMediationIsReady) {
  Call("Show IronSrc Debugger");
  EXPECT_TRUE(UserData::Load(TembrixIronSource::kTestSuiteStatusKey, false));
  Step();
  EXPECT_TRUE(Shows("Please Re-Open The App"));
  ExpectLog(LogType::Error, "OnGuiDrawer already Instantiated! __PleaseRestartApp");
  // The notice from the first call is still open, so a second request logs an error.
  Debugging::ShowMediationDebugger();
  EXPECT_TRUE(Logged(LogType::Error, "OnGuiDrawer already Instantiated! __PleaseRestartApp"));

  // Has to be set before the restart, because the boot copies it into the new ads.
  stallsMediation = true;
  Restart();
  Step(3);
  OpenCommands();
  EXPECT_FALSE(Shows("Please Re-Open The App"));
  Call("Show IronSrc Debugger");
  StepSeconds(1);
  ASSERT_FALSE(TembrixSDK::IsEventEmitted(events::kMediationSdkInitialized));
  EXPECT_THAT(ads->setUp, testing::Not(testing::Contains("testSuite"))) << "waits for mediation";
  EXPECT_THAT(ads->setUp, testing::Contains("is_test_suite=enable"));
  ads->isStalled = false;
  // The stalled start was never answered, so the test starts the mediation once more by hand.
  ads->Initialize("app-key", {});
  ASSERT_TRUE(StepUntil([] { return TembrixSDK::IsEventEmitted(events::kMediationSdkInitialized); }));
  // A count and not a mere search: the command was pressed in this run as well, and the suite must
  // still open once.
  EXPECT_EQ(std::ranges::count(ads->setUp, "testSuite"), 1);
  // The default is true, so this passes only if false was really stored.
  EXPECT_FALSE(UserData::Load(TembrixIronSource::kTestSuiteStatusKey, true));
}

}  // namespace
}  // namespace zv::sdk
