/*
 * Drives the console's on-screen view by holds, taps and drags on a booted game and checks what
 * the scene then shows. Lines enter through Log or Guarded, land in the console's store and appear
 * as rows, which the tests reach through Logs and RowShowing. The device is admitted before a test
 * body runs and no panel is open yet, so a test that needs the list first calls HoldSwitch.
 */
#include "console/core/InGameConsoleConfig.h"
#include "console/logs/InGameConsoleLogItem.h"
#include "console/logs/InGameConsoleLogsPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/console/ConsoleTest.h"

namespace zv::console {
namespace {

class ConsoleViewTest : public ConsoleTest {
 protected:
  void SetUp() override { BootConsole(kAllowedId); }

  InGameConsoleLogsPanel& Logs() { return *View().LogsPanel(); }

  // Searches only the rows that exist now, so a stored entry that is scrolled out of view also
  // gives null. It compares the whole message, not the shortened line the row displays.
  InGameConsoleLogItem* RowShowing(std::string_view message) {
    for (InGameConsoleLogItem* row : Logs().VisibleLogs()) {
      if (row->GetLog()->message == message) return row;
    }
    return nullptr;
  }
};

// The cycle is none, logs, commands and back to none, with at most one panel present at a time.
TEST_F(ConsoleViewTest, HoldingTheCornerCyclesThePanels) {
  EXPECT_EQ(Find("~LogsPanel"), nullptr);
  EXPECT_EQ(Find("~CommandsPanel"), nullptr);
  HoldSwitch();
  EXPECT_NE(Find("~LogsPanel"), nullptr);
  EXPECT_EQ(Find("~CommandsPanel"), nullptr);
  HoldSwitch();
  EXPECT_EQ(Find("~LogsPanel"), nullptr);
  EXPECT_NE(Find("~CommandsPanel"), nullptr);
  HoldSwitch();
  EXPECT_EQ(View().ActivePanel(), ActivePanelTypes::None);
  EXPECT_EQ(Find("~LogsPanel"), nullptr);
  EXPECT_EQ(Find("~CommandsPanel"), nullptr);
}

TEST_F(ConsoleViewTest, TheGamesKeyInTheCornerStillTakesATapButNotAHold) {
  GameObject& key = ui::Node(ui::CanvasNode(Scene::Root(), "Game"), "BackKey", Place::TopLeft({90, -90}, {140, 140}));
  key.Add<Image>();
  int clicks = 0;
  key.Add<Button>().Clicked.Add(&key, [&clicks] { ++clicks; });
  // The tap is sent only once the button's appear time has passed.
  StepSeconds(Button::kAppearTime);
  Tap(Corner());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(View().ActivePanel(), ActivePanelTypes::None);
  // The finger again goes down and up on the key, but the hold belongs to the console: the click
  // count stays at 1 while the panel changes.
  HoldSwitch();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(View().ActivePanel(), ActivePanelTypes::Logs);
}

TEST_F(ConsoleViewTest, AnExceptionTurnsTheCornerMagentaWithinAFrame) {
  ExpectLog(LogType::Exception, "boom");
  Guarded([] { throw std::runtime_error("boom"); });
  Step();
  EXPECT_EQ(Get("~_switchingButton").Get<Image>()->GetColor(), Color(1, 0, 1, 1));
}

TEST_F(ConsoleViewTest, RowsShowLinesInTheirColoursAndATapShowsTheWholeEntry) {
  // The warning has to be logged before the exception, because with the stop flag on the first
  // exception ends capturing.
  Log::Warning("careful <color=red>here</color>");
  ExpectLog(LogType::Exception, "went wrong");
  Guarded([] { throw std::logic_error("went wrong\nsecond line"); });
  HoldSwitch();
  InGameConsoleLogItem* warning = RowShowing("careful <color=red>here</color>");
  ASSERT_NE(warning, nullptr);
  const Text& warningText = *warning->Object().GetInChildren<Text>();
  EXPECT_EQ(warningText.GetText(), "careful <color=red>here</color>");
  // The tags must stay visible as plain characters; if they were read, a logged message could
  // restyle its own row.
  EXPECT_FALSE(warningText.Style().readsTags);
  EXPECT_EQ(warningText.GetColor(), Color(1, 0.5f, 0.3f, 1));
  EXPECT_EQ(warningText.Style().typeface, Typeface::Plain);

  InGameConsoleLogItem* exception = RowShowing("went wrong\nsecond line");
  ASSERT_NE(exception, nullptr);
  const Text& exceptionText = *exception->Object().GetInChildren<Text>();
  // A row has room for one line, so a message with a line break is cut there and marked with an
  // ellipsis. The full text appears only in the detail view below.
  EXPECT_EQ(exceptionText.GetText(), "went wrong …");
  EXPECT_EQ(exceptionText.Style().typeface, Typeface::Text);
  EXPECT_EQ(exceptionText.GetColor(), Color(1, 0, 1, 1));

  Tap(ScreenPosition(exception->Object()));
  EXPECT_EQ(TextOf("~LogDetailText"), "went wrong\nsecond line");
  EXPECT_EQ(TextOf("~LogDetailStackTrace"), "Thrown as std::logic_error");
  EXPECT_EQ(Get("~LogDetailText").Get<Text>()->GetColor(), Color(1, 0, 1, 1));
  Tap(ScreenPosition(warning->Object()));
  EXPECT_EQ(TextOf("~LogDetailText"), "careful <color=red>here</color>");
  // The warning carries no stack trace, so the trace left by the exception must go and not linger
  // under the new entry.
  EXPECT_EQ(Find("~LogDetailStackTrace"), nullptr);
}

TEST_F(ConsoleViewTest, RowsAlternateAndOnlyThoseInViewExist) {
  for (int i = 0; i < 150; ++i) Log::Info("row {}", i);
  HoldSwitch();
  const float viewHeight = Logs().LogItemsView().GetRect().Height();
  // Rounding up counts a partly visible row. If the division gave 16.7, the last index would be
  // 17, and rows 0 to 17 would make 18 in all.
  const int last = static_cast<int>(
      std::ceil((viewHeight + InGameConsoleLogsPanel::VIEW_BOUNDS_TOLERANCE) / InGameConsoleLogItem::LOG_ITEM_HEIGHT));
  EXPECT_EQ(Logs().FirstVisibleLogsIndex(), 0);
  EXPECT_EQ(Logs().LastVisibleLogsIndex(), last);
  EXPECT_EQ(Logs().VisibleLogs()[0]->Object().GetInChildren<Image>()->GetColor(), Color(0.1f, 0.1f, 0.1f, 1));
  EXPECT_EQ(Logs().VisibleLogs()[1]->Object().GetInChildren<Image>()->GetColor(), Color(0, 0, 0, 1));

  // A drag up the list brings later rows in from the pool.
  const Vec2 middle = ScreenPosition(Logs().LogItemsView().Object());
  Drag({middle, middle + Vec2(0, 200), middle + Vec2(0, 400), middle + Vec2(0, 600)});
  StepSeconds(1);
  EXPECT_GT(*Logs().FirstVisibleLogsIndex(), 0);
  // From the top there are last + 1 rows. Once scrolled, a row can be cut at both ends, which
  // allows one more.
  EXPECT_LE(static_cast<int>(Logs().VisibleLogs().size()), last + 2);
}

TEST_F(ConsoleViewTest, AFlungListCoastsOnWhileLinesArriveAtTheBound) {
  // More lines than the bound of 200, so the store is full and each later line pushes one out.
  for (int i = 0; i < 250; ++i) Log::Info("old {}", i);
  HoldSwitch();
  ScrollView& list = Logs().LogItemsView();
  const Vec2 middle = ScreenPosition(list.Object());
  Down(middle);
  Step();
  // The finger moves 120 per frame and is lifted while still moving, which gives the list its
  // speed.
  for (int i = 1; i <= 3; ++i) {
    Move(middle + Vec2(0, 120.0f * static_cast<float>(i)));
    Step();
  }
  Up();
  Step();
  const float lifted = list.Offset();
  // Each line evicts the oldest, so that every row shows another entry.
  for (int i = 0; i < 10; ++i) {
    Log::Info("new {}", i);
    Step();
  }
  // Ten frames must carry the list over 100 further. Rebinding the rows for a new line must
  // therefore not stop the coasting.
  EXPECT_GT(list.Offset(), lifted + 100);
}

TEST_F(ConsoleViewTest, ALoweredBoundLeavesNoRowsPastTheList) {
  for (int i = 0; i < 200; ++i) Log::Info("old {}", i);
  HoldSwitch();
  Step();
  // The new bound trims nothing by itself; the next line does, leaving two old entries and the
  // newest.
  InGameConsoleConfig::SetMaxTrackedLogCount(3);
  Log::Info("newest");
  Step(2);
  EXPECT_EQ(InGameConsole::LogCount(), 3);
  ASSERT_EQ(Logs().VisibleLogs().size(), 3u);
  EXPECT_EQ(Logs().VisibleLogs().back()->GetLog()->message, "newest");
  // With three rows the content is as high as the view and no lower, so there is nothing to
  // scroll.
  EXPECT_EQ(ui::RectOf(Logs().LogItemsView().Content()).Height(), Logs().LogItemsView().GetRect().Height());
}

TEST_F(ConsoleViewTest, AtTheBoundEachNewLineRebindsTheRowsInPlace) {
  for (int i = 0; i < 200; ++i) Log::Info("line {}", i);
  HoldSwitch();
  // The address is kept to tell a reused row from a rebuilt one. The text alone would change in
  // both cases.
  const GameObject* firstRow = &Logs().VisibleLogs().front()->Object();
  Log::Info("line 200");
  Step(2);
  EXPECT_EQ(&Logs().VisibleLogs().front()->Object(), firstRow);
  EXPECT_EQ(Logs().VisibleLogs().front()->GetLog()->message, "line 1");
}

}  // namespace
}  // namespace zv::console
