/*
 * Builds, fills and recycles the rows of the log list. A row is created hidden; the pool shows it
 * when handing it out and hides it when taking it back. The caller then gives it an entry and an
 * index, which set its text, colour, place and background. A tap raises one static event with the
 * row's entry, so a listener needs no link to single rows.
 */
#include "console/logs/InGameConsoleLogItem.h"

#include <deque>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv::console {
namespace {

constexpr Color kBgColorOdd{0, 0, 0, 1};
constexpr Color kBgColorEven{0.1f, 0.1f, 0.1f, 1};
constexpr float kTextInset = 24;

// Holds references rather than plain pointers, so that an idle row that no longer exists can be
// told by a null Get().
AppLocal<std::deque<Ref<InGameConsoleLogItem>>> inPoolLogItems;

/// A row shows one line: a message of several starts with its first.
std::string FirstLineOf(const std::string& message) {
  // "a\nb" becomes "a …"; a message without a line break is returned unchanged.
  const size_t end = message.find('\n');
  return end == std::string::npos ? message : message.substr(0, end) + " …";
}

}  // namespace

InGameConsoleLogItem& InGameConsoleLogItem::Create(GameObject& parent) {
  GameObject& row = ui::Node(
      parent, "~LogItem", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .size = {0, LOG_ITEM_HEIGHT}, .pivot = {0.5f, 1}});
  Image& background = ui::Node(row, "~LogItemBG").Add<Image>(kBgColorEven);
  Text& text = ui::Node(row, "~LogItemText", Place::Fill({kTextInset, 0})).Add<Text>("", kTextSize);
  text.SetAlign(Align::Left).SetWrap(false).SetShrinkToFit(false).SetRichText(false);
  InGameConsoleLogItem& item = row.Add<InGameConsoleLogItem>(background, text);
  row.SetActive(false);
  return item;
}

void InGameConsoleLogItem::OnCreate() {
  Clicked.Add(this, [this] {
    // A row has no entry until its first SetLog, and a tap before that raises nothing.
    if (_log) LogItemClicked->Raise(_log);
  });
}

// Whatever scale the row had when it was hidden, it comes back at full size.
void InGameConsoleLogItem::OnEnable() { Object().SetLocalScale(Vec3(1)); }

// Offsets run downwards from the top edge, hence the minus: index 3 lies at -192. The shade
// follows the index, not the entry, so the stripes stay put when entries move to other indices.
void InGameConsoleLogItem::SetLogIndex(int logIndex) {
  _currentLogIndex = logIndex;
  ui::RectOf(Object()).SetPlace({.anchorMin = {0, 1},
                                 .anchorMax = {1, 1},
                                 .position = {0, -LOG_ITEM_HEIGHT * static_cast<float>(logIndex)},
                                 .size = {0, LOG_ITEM_HEIGHT},
                                 .pivot = {0.5f, 1}});
  _background.SetColor(logIndex % 2 != 0 ? kBgColorOdd : kBgColorEven);
}

// `log` must not be null. It is moved into the row last, because the lines before still read it.
void InGameConsoleLogItem::SetLog(SharedLogEntry log, Color color) {
  const bool isBold = log->type == ConsoleLogType::Exception || log->type == ConsoleLogType::Assert;
  _text.SetBold(isBold).SetText(FirstLineOf(log->message));
  _text.SetColor(color);
  _log = std::move(log);
}

void InGameConsoleLogItem::Enable() { Object().SetActive(true); }

void InGameConsoleLogItem::Disable() { Object().SetActive(false); }

InGameConsoleLogItem& InGameConsoleLogItemPool::ProvideLogItem(GameObject& parent) {
  InGameConsoleLogItem* item = nullptr;
  // References whose row is gone are dropped on the way, until a live row turns up or the queue is
  // empty.
  while (!item && !inPoolLogItems->empty()) {
    item = inPoolLogItems->front().Get();
    inPoolLogItems->pop_front();
  }
  if (!item) item = &InGameConsoleLogItem::Create(parent);
  item->Enable();
  return *item;
}

// The caller must also forget the row, which may next be handed out for another index. The row
// keeps its old entry until SetLog replaces it.
void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem& logItem) {
  logItem.Disable();
  inPoolLogItems->push_back(&logItem);
}

int InGameConsoleLogItemPool::IdleCount() { return static_cast<int>(inPoolLogItems->size()); }

}  // namespace zv::console
