#pragma once

#include "console/core/LogEntry.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace zv {
class Image;
class Text;
}  // namespace zv

namespace zv::console {

/// One row of the logs panel, "~LogItem", which shows the entry at its index of the list. Rows are pooled: a row
/// leaving the view goes back to the pool and comes out for one entering it.
class InGameConsoleLogItem final : public Button {
 public:
  static constexpr float LOG_ITEM_HEIGHT = 64;
  static constexpr float kTextSize = 36;

  /// A tap on a row, with its entry.
  static inline AppLocal<Event<const SharedLogEntry&>> LogItemClicked;

  /// A hidden row under `parent`.
  static InGameConsoleLogItem& Create(GameObject& parent);

  int CurrentLogIndex() const { return _currentLogIndex; }
  /// Places the row at its index, from the top of the content, on the background of its parity.
  void SetLogIndex(int logIndex);
  /// Shows the entry in the colour given, bold for an exception or an assert. Its markup is shown as it stands.
  void SetLog(SharedLogEntry log, Color color);
  const SharedLogEntry& GetLog() const { return _log; }
  void Enable();
  void Disable();

  InGameConsoleLogItem(Image& background, Text& text) : _background(background), _text(text) {}

 private:
  void OnCreate() override;
  void OnEnable() override;

  Image& _background;
  Text& _text;
  SharedLogEntry _log;
  int _currentLogIndex = 0;
};

/// The idle rows.
class InGameConsoleLogItemPool {
 public:
  /// An idle row, or a new one under `parent`; shown. A reused row keeps the parent it was made with.
  static InGameConsoleLogItem& ProvideLogItem(GameObject& parent);
  static void ToPool(InGameConsoleLogItem& logItem);
  static int IdleCount();
};

}  // namespace zv::console
