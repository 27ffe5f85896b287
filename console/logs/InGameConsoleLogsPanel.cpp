/*
 * Shows a long log with few rows, by keeping row objects just for the indices near the view.
 * Scrolling and changes of the log both end in UpdateScroll, which turns the offset into an index
 * range; the two check methods then return rows that left it to the pool and fetch rows for
 * indices that entered. They rely on _visibleLogs being sorted by index, lowest first. The content
 * is given the height of the whole list, so that the scroll range is right although most rows do
 * not exist. A tapped row reaches the details half through the static LogItemClicked event.
 */
#include "console/logs/InGameConsoleLogsPanel.h"

#include <cmath>

#include "console/core/InGameConsole.h"
#include "console/logs/InGameConsoleLogItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace zv::console {
namespace {

constexpr Color kPanelColor{0, 0, 0, 0.87f};
constexpr float kDetailsPadding = 40;

AppLocal<Ref<InGameConsoleLogsPanel>> panelInstance;

// The type's number is the index into the table, so a new type needs a colour at the same
// position.
Color ColorOf(const LogEntry& log) { return InGameConsoleLogsPanel::kColorMapping[static_cast<int>(log.type)]; }

}  // namespace

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(GameObject& parent) {
  // One panel at a time: while it exists, `parent` is ignored and no event is subscribed twice.
  if (InGameConsoleLogsPanel* existing = panelInstance->Get()) return *existing;
  GameObject& object = ui::Node(parent, "~LogsPanel", Place::Between({0, 0.1f}, {1, 0.9f}));
  InGameConsoleLogsPanel& panel = object.Add<InGameConsoleLogsPanel>();
  *panelInstance = &panel;
  object.Add<Image>(kPanelColor).SetBlocksTouches();

  GameObject& rows = ui::Node(object, "~LogItemsScrollRect", Place::Between({0, 0.5f}, {1, 1}));
  panel._scrollRectLogItemsField = &rows.Add<ScrollView>();
  GameObject& rowsContent = panel._scrollRectLogItemsField->Content();
  rowsContent.SetName("~LogItemsScrollRectContent");
  rowsContent.Add<Image>(Color{0, 0, 0, 0});
  ui::RectOf(rowsContent).SetHeight(ui::RectOf(rows).Height());

  GameObject& details = ui::Node(object, "~LogDetailScrollRect", Place::Between({0, 0}, {1, 0.5f}));
  panel._scrollRectLogDetailField = &details.Add<ScrollView>();
  GameObject& detailsContent = panel._scrollRectLogDetailField->Content();
  detailsContent.SetName("~LogDetailsScrollRectContent");
  detailsContent.Add<Image>(Color{0, 0, 0, 0});
  panel.InitializeLogDetailsField(detailsContent);

  // Subscribed after both scroll views are built, since the handlers use them without a null
  // check.
  InGameConsole::LogCountChanged->Add(&panel, &InGameConsoleLogsPanel::OnLogCountChanged);
  InGameConsole::LogsShifted->Add(&panel, &InGameConsoleLogsPanel::UpdateVisibleLogs);
  panel._scrollRectLogItemsField->Scrolled.Add(&panel, &InGameConsoleLogsPanel::UpdateScroll);
  object.SetActive(false);
  return panel;
}

// Subscribes to the rows' shared event once for the panel, so rows made later need no wiring.
void InGameConsoleLogsPanel::InitializeLogDetailsField(GameObject& content) {
  content.Add<Column>(16)
      .SetPadding({kDetailsPadding, kDetailsPadding, kDetailsPadding, 25})
      .SetStretch()
      .SetFitContent();
  // Plain text, so that markup in a line is shown as written and styles nothing.
  const auto addText = [&content](std::string name, float size, bool bold) -> Text& {
    Text& text = ui::Node(content, std::move(name), Place::Center({0, size})).Add<Text>("", size);
    text.SetAlign(Align::TopLeft).SetShrinkToFit(false).SetRichText(false).SetBold(bold).SetFitContent(false, true);
    return text;
  };
  _detailsMessage = &addText("~LogDetailText", kMessageSize, true);
  _detailsStackTrace = &addText("~LogDetailStackTrace", kStackTraceSize, false);
  InGameConsoleLogItem::LogItemClicked->Add(this, &InGameConsoleLogsPanel::ShowDetails);
}

void InGameConsoleLogsPanel::ShowDetails(const SharedLogEntry& log) {
  _detailsMessage->SetText(log->message).SetColor(ColorOf(*log));
  _detailsStackTrace->SetText(log->stackTrace).SetColor(ColorOf(*log));
  // An entry without a stack trace hides that text; the next one that has a trace shows it again.
  _detailsStackTrace->Object().SetActive(!log->stackTrace.empty());
  // Back to the start, or a short entry could open at the offset left by a long one.
  _scrollRectLogDetailField->SetOffset(0);
}

// Reads the front element, which is the lowest index only because the list is kept sorted.
std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.front()->CurrentLogIndex();
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.back()->CurrentLogIndex();
}

// With a view 640 high, offset 200 gives first = ceil(136 / 64) = 3 and last = ceil(904 / 64) =
// 15. At offset 0 first is -1, so the range can reach beyond the list, and TryGetLogItem decides
// which indices get a row.
void InGameConsoleLogsPanel::UpdateScroll() {
  constexpr float kRow = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
  const float y = _scrollRectLogItemsField->Offset();
  const float viewHeight = _scrollRectLogItemsField->GetRect().Height();
  const int first = static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / kRow));
  const int last = static_cast<int>(std::ceil((y + viewHeight + VIEW_BOUNDS_TOLERANCE) / kRow));
  // The flag is cleared as it is read. Both ends are checked because the log can change while the
  // offset stands still, and then the direction of travel tells nothing.
  if (std::exchange(_forceCheck, false)) {
    CheckBottomWise(first, last);
    CheckTopWise(first, last);
  } else if (y > _lastPosY) {
    CheckBottomWise(first, last);
  } else {
    CheckTopWise(first, last);
  }
  _lastPosY = y;
}

// The content is the parent of new rows; the entry and index replace whatever a reused row showed
// before.
InGameConsoleLogItem& InGameConsoleLogsPanel::ProvideRow(int index, const SharedLogEntry& log) {
  InGameConsoleLogItem& row = InGameConsoleLogItemPool::ProvideLogItem(_scrollRectLogItemsField->Content());
  row.SetLog(log, ColorOf(*log));
  row.SetLogIndex(index);
  return row;
}

// Drops rows above the range, then appends those missing below. After a jump past all rows the
// list is empty and filling restarts at `first`.
void InGameConsoleLogsPanel::CheckBottomWise(int first, int last) {
  while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex() < first) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.front());
    _visibleLogs.erase(_visibleLogs.begin());
  }
  const int start = _visibleLogs.empty() ? first : std::max(first, *LastVisibleLogsIndex() + 1);
  // A single missing row can wait: row `last` begins at least the tolerance below the view's lower
  // edge, so it is not yet visible.
  if (last - start < 1) return;
  for (int index = start; index <= last; ++index) {
    if (SharedLogEntry log; InGameConsole::TryGetLogItem(index, log)) _visibleLogs.push_back(&ProvideRow(index, log));
  }
}

// The mirror of CheckBottomWise: drops rows from the back, then walks upwards and inserts each at
// the front, which keeps the order ascending.
void InGameConsoleLogsPanel::CheckTopWise(int first, int last) {
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex() > last) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  const int end = _visibleLogs.empty() ? last : std::min(last, *FirstVisibleLogsIndex() - 1);
  for (int index = end; index >= first; --index) {
    if (SharedLogEntry log; InGameConsole::TryGetLogItem(index, log)) {
      _visibleLogs.insert(_visibleLogs.begin(), &ProvideRow(index, log));
    }
  }
}

// Never lower than the view: 3 entries need 192, but a view 640 high still gets content of 640.
void InGameConsoleLogsPanel::FitContentHeight() {
  const float rows = static_cast<float>(InGameConsole::LogCount()) * InGameConsoleLogItem::LOG_ITEM_HEIGHT;
  ui::RectOf(_scrollRectLogItemsField->Content())
      .SetHeight(std::max(rows, _scrollRectLogItemsField->GetRect().Height()));
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
  FitContentHeight();
  // New entries leave the offset as it was, which UpdateScroll would otherwise take for upward
  // travel and add nothing at the bottom.
  _forceCheck = true;
  UpdateScroll();
}

void InGameConsoleLogsPanel::UpdateVisibleLogs() {
  // After an eviction each index holds a newer entry; a lowered bound leaves indices with none, whose rows go.
  for (size_t i = _visibleLogs.size(); i-- > 0;) {
    // Going from the back, erasing an element moves none of those still to be visited.
    InGameConsoleLogItem& row = *_visibleLogs[i];
    if (SharedLogEntry log; InGameConsole::TryGetLogItem(row.CurrentLogIndex(), log)) {
      row.SetLog(log, ColorOf(*log));
    } else {
      InGameConsoleLogItemPool::ToPool(row);
      _visibleLogs.erase(_visibleLogs.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // A shorter list may end above the view, which then springs back.
  FitContentHeight();
  _forceCheck = true;
  UpdateScroll();
}

}  // namespace zv::console
