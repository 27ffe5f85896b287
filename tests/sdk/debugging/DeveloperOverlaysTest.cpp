/*
 * Checks the overlays drawn over the game: the frame rate, the time scale and the analytics events
 * window, along with the EventLog class. The overlay tests open an overlay by its console command,
 * step some frames and then read the Text objects under the "Immediate" node, which is also how
 * they find the buttons to press. A change shows only once a frame has been drawn, so each check
 * comes after a step.
 */
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Text.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/core/Events.h"
#include "sdk/debugging/DeveloperOverlays.h"
#include "sdk/debugging/EventLog.h"
#include "sdk/debugging/OnGUIDrawer.h"
#include "tests/sdk/debugging/DebuggingTest.h"

namespace zv::sdk {
namespace {

class DeveloperOverlaysTest : public DebuggingTest {
 protected:
  // Goes through the SDK's event channel instead of writing to a log, so the window has to pick
  // the event up by itself.
  static void Send(std::string name, ValueMap data = {}) {
    TembrixSDK::SendSDKEvent(events::kAnalyticEventForAllPlatforms,
                             RoutedEvent{std::move(name), std::make_shared<ValueMap>(std::move(data))});
  }

  /// The texts that the overlays draw, in order.
  std::vector<std::string> Drawn() const {
    // Disabled, inactive and empty texts are passed over, so that an object left in the tree does
    // not count as drawn.
    std::vector<std::string> texts;
    for (const Text* text : Get("Immediate").GetAllInChildren<Text>()) {
      if (text->IsEnabled() && text->Object().IsActiveInScene() && !text->GetText().empty()) {
        texts.push_back(text->GetText());
      }
    }
    return texts;
  }

  bool Draws(std::string_view text) const {
    const std::vector<std::string> drawn = Drawn();
    return std::ranges::find(drawn, text) != drawn.end();
  }

  // Entries are recognized by their heading, a name followed by a bracketed part that ends the
  // text. "AD_shown [x]" yields "AD_shown"; other texts are ignored.
  std::vector<std::string> EntriesShown() const {
    std::vector<std::string> names;
    for (const std::string& text : Drawn()) {
      if (text.ends_with("]") && text.find(" [") != std::string::npos) names.push_back(text.substr(0, text.find(" [")));
    }
    return names;
  }

  /// Presses an overlay's button by its label.
  void TapDrawn(std::string_view label) {
    for (const Text* text : Get("Immediate").GetAllInChildren<Text>()) {
      if (text->Object().IsActiveInScene() && text->GetText() == label) {
        // Returns right after the steps, because the frames they run may change the texts that the
        // loop goes over.
        Tap(text->GetRect().ScreenBounds().Center());
        Step(2);
        return;
      }
    }
    // FAIL leaves this helper only; the calling test runs on.
    FAIL() << "nothing drawn reads " << label;
  }
};

TEST(EventLogTest, StampsAndFiltersOneWayAndKeepsTheNewestWithinItsBound) {
  // 3725.4 seconds are 1 hour, 2 minutes and 5.4 seconds, and the fraction is dropped.
  EXPECT_EQ(EventLog::Stamp(3725.4), "01:02:05");
  EventLog log;
  for (const char* name : {"AD_shown", "level_start", "rv_AD_closed"}) log.Add({.name = name});
  // Set after three entries and before three more, so both the refiltering of old entries and the
  // filtering of new ones are tested. The text may stand anywhere in a name, as in "rv_AD_closed",
  // and the newest entry comes first.
  log.SetFilter("AD_");
  log.Add({.name = "AD_"});
  log.Add({.name = "interstitial_AD_click"});
  log.Add({.name = "other"});
  std::vector<std::string> shown;
  for (const EventLog::Entry* entry : log.Shown()) shown.push_back(entry->name);
  EXPECT_EQ(shown, (std::vector<std::string>{"interstitial_AD_click", "AD_", "rv_AD_closed", "AD_shown"}));
  // As many new entries as the log can hold push out all six earlier ones.
  for (size_t i = 0; i < EventLog::kMaxEvents; ++i) log.Add({.name = fmt::format("AD_{}", i)});
  EXPECT_EQ(log.Size(), EventLog::kMaxEvents);
  EXPECT_EQ(log.Shown().size(), EventLog::kMaxEvents);
  EXPECT_EQ(log.Shown().front()->name, fmt::format("AD_{}", EventLog::kMaxEvents - 1));
  log.SetFilter("");
  // With the filter cleared, the oldest entry is still AD_0, so entries the filter hid were
  // dropped too.
  EXPECT_EQ(log.Shown().back()->name, "AD_0");
}

TEST_F(DeveloperOverlaysTest, TheFrameRateAveragesTenRealFramesAtAnyTimeScaleAndTogglesOff) {
  Call("Toggle FPS Counter");
  ASSERT_TRUE(DeveloperOverlays::IsFPSCounterOn());
  // Game time stands still from here on, so a counter that relied on it could not reach 30.
  Time::SetScale(0);
  Step();
  EXPECT_TRUE(Draws("0.0"));
  // Twenty frames hold a whole run of ten wherever the current run began, so no frame of another
  // length is left in the average.
  for (int i = 0; i < 20; ++i) StepFrame(1.0 / 30);
  EXPECT_TRUE(Draws("30.0")) << testing::PrintToString(Drawn());
  Time::SetScale(1);
  Call("Toggle FPS Counter");
  Step();
  EXPECT_EQ(OnGUIDrawer::Find(DeveloperOverlays::kFpsCounter), nullptr);
  EXPECT_FALSE(Draws("30.0"));
}

TEST_F(DeveloperOverlaysTest, TheTimeScaleShowsTheScaleAndOpensOnlyOnce) {
  Call("Toggle TimeScale Display");
  Time::SetScale(0.5f);
  Step();
  EXPECT_TRUE(Draws("0.5"));
  // This command does not close its overlay on the second call, unlike the frame rate's; it logs
  // an error.
  ExpectLog(LogType::Error, "OnGuiDrawer already Instantiated! TimeScaleDrawer");
  Call("Toggle TimeScale Display");
  EXPECT_TRUE(Logged(LogType::Error, "OnGuiDrawer already Instantiated! TimeScaleDrawer"));
  Time::SetScale(1);
}

TEST_F(DeveloperOverlaysTest, TheEventsWindowListsFiltersHidesAndCloses) {
  // Sent while the window is closed, and therefore missing from the list below.
  Send("before_opening");
  Call("Show Analytic Events");
  ASSERT_TRUE(DeveloperOverlays::IsAnalyticsOpen());
  Send("AD_shown", ValueMap{{"placement", Value("menu")}});
  Send("level_start");
  Step(2);
  EXPECT_EQ(EntriesShown(), (std::vector<std::string>{"level_start", "AD_shown"}));
  EXPECT_TRUE(Draws("placement :"));
  EXPECT_TRUE(Draws("menu"));

  StepSeconds(Button::kAppearTime);
  // Taps the filter field by position, which gives it the focus that Type needs. Heights are
  // measured upward, so the distances are taken off the top of the safe area.
  Tap({300, Screen::SafeArea().max.y - Screen::Height() * 0.1f - 140 - 20 - 80 - 55});
  Step();
  Type("AD_");
  Step(2);
  Send("rv_AD_closed");
  Send("other");
  Step(2);
  // The filter has removed level_start, which was already listed, and keeps out "other", which
  // came later.
  EXPECT_EQ(EntriesShown(), (std::vector<std::string>{"rv_AD_closed", "AD_shown"}));

  TapDrawn("Hide");
  EXPECT_EQ(Drawn(), std::vector<std::string>{"Show"});
  EXPECT_FALSE(Scene::Root().Find("~BlockerCanvas")->IsActiveInScene()) << "touches reach the game";
  // Hiding must not stop the recording: this entry heads the list after Show.
  Send("AD_while_hidden");
  StepSeconds(Button::kAppearTime);
  TapDrawn("Show");
  EXPECT_EQ(EntriesShown().front(), "AD_while_hidden");

  StepSeconds(Button::kAppearTime);
  TapDrawn("Close");
  EXPECT_FALSE(DeveloperOverlays::IsAnalyticsOpen());
  // Closing removes the blocker from the scene, whereas hiding merely made it inactive.
  EXPECT_EQ(Scene::Root().Find("~BlockerCanvas"), nullptr);
  EXPECT_TRUE(EntriesShown().empty());
}

TEST_F(DeveloperOverlaysTest, HoldingTheSmallerTypeKeyStopsAtALegibleSize) {
  Call("Show Analytic Events");
  Send("AD_shown", ValueMap{{"placement", Value("menu")}});
  Step(2);
  // Reads the size of the drawn value "menu", or 0 if it is not drawn, which the exact check at
  // the end would reject.
  const auto valueSize = [this] {
    for (const Text* text : Get("Immediate").GetAllInChildren<Text>()) {
      if (text->Object().IsActiveInScene() && text->GetText() == "menu") return text->Size();
    }
    return 0.0f;
  };
  const float start = valueSize();
  StepSeconds(Button::kAppearTime);
  for (const Text* text : Get("Immediate").GetAllInChildren<Text>()) {
    // Pressed without a release, because the test is about the repeats of a held key. Up ends the
    // hold.
    if (text->Object().IsActiveInScene() && text->GetText() == "T↓") Down(text->GetRect().ScreenBounds().Center());
  }
  StepSeconds(Immediate::kRepeatDelay + Immediate::kRepeatInterval * 3);
  EXPECT_LT(valueSize(), start);
  // Long enough for the repeats to go far below the limit if nothing stopped them.
  StepSeconds(10);
  Up();
  Step(2);
  EXPECT_EQ(valueSize(), 24) << "the least that a phone still shows legibly";
}

TEST_F(DeveloperOverlaysTest, TheShadeAndTheTypeStepThroughFourAlphasAndComeBack) {
  Call("Show Analytic Events");
  Send("AD_shown", ValueMap{{"placement", Value("menu")}});
  Step(2);
  const auto alphaOf = [this](std::string_view drawn) {
    for (const Text* text : Get("Immediate").GetAllInChildren<Text>()) {
      if (text->Object().IsActiveInScene() && text->GetText() == drawn) return text->GetColor().a;
    }
    // Lies outside the range of an alpha, so a missing text cannot pass for a transparent one.
    return -1.0f;
  };
  // Pairs each key's label with a way to read what it changes: the alpha of the first drawn image,
  // or that of the value's type.
  const std::pair<std::string_view, std::function<float()>> keys[] = {
      {"wb_sunny", [] { return Scene::Root().Find("Immediate/Item0")->Get<Image>()->GetColor().a; }},
      {"T", [&] { return alphaOf("menu"); }}};
  for (const auto& [key, alpha] : keys) {
    SCOPED_TRACE(key);
    const float start = alpha();
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
      StepSeconds(Button::kAppearTime);
      TapDrawn(key);
      seen.push_back(alpha());
    }
    // Three of the four presses must move the alpha clearly away from the start, and the last must
    // bring it back.
    EXPECT_EQ(std::ranges::count_if(seen, [&](float a) { return std::abs(a - start) > 0.2f; }), 3)
        << testing::PrintToString(seen);
    EXPECT_NEAR(seen.back(), start, 1e-4) << "four presses come back";
  }
}

}  // namespace
}  // namespace zv::sdk
