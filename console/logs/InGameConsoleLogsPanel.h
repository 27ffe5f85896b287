#pragma once

#include <array>
#include <optional>
#include <vector>

#include "console/core/LogEntry.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace zv {
class ScrollView;
class Text;
}  // namespace zv

namespace zv::console {

class InGameConsoleLogItem;

/// The log as a scrolling list of one-line rows, coloured by type, over the whole message and stack trace of the
/// row tapped last. Only the rows in view, and a margin, exist; the others wait in a pool.
class InGameConsoleLogsPanel final : public Component {
 public:
  /// How far above and below the view rows are kept.
  static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
  static constexpr float kMessageSize = 48;
  static constexpr float kStackTraceSize = 36;

  /// By the type's number.
  static constexpr std::array<Color, kConsoleLogTypeCount> kColorMapping = {
      Color{1, 0, 0, 1}, Color{1, 0.1f, 0.7f, 1}, Color{1, 0.5f, 0.3f, 1}, Color{1, 1, 1, 1}, Color{1, 0, 1, 1}};

  /// Builds "~LogsPanel" under `parent`, hidden; later calls return the same panel.
  static InGameConsoleLogsPanel& InitializePanel(GameObject& parent);

  std::optional<int> FirstVisibleLogsIndex() const;
  std::optional<int> LastVisibleLogsIndex() const;
  const std::vector<InGameConsoleLogItem*>& VisibleLogs() const { return _visibleLogs; }
  ScrollView& LogItemsView() const { return *_scrollRectLogItemsField; }

 private:
  void UpdateScroll();
  void CheckBottomWise(int first, int last);
  void CheckTopWise(int first, int last);
  void OnLogCountChanged();
  void UpdateVisibleLogs();
  void FitContentHeight();
  void InitializeLogDetailsField(GameObject& content);
  void ShowDetails(const SharedLogEntry& log);
  InGameConsoleLogItem& ProvideRow(int index, const SharedLogEntry& log);

  ScrollView* _scrollRectLogItemsField = nullptr;
  ScrollView* _scrollRectLogDetailField = nullptr;
  Text* _detailsMessage = nullptr;
  Text* _detailsStackTrace = nullptr;
  float _lastPosY = 0;
  bool _forceCheck = false;
  std::vector<InGameConsoleLogItem*> _visibleLogs;
};

}  // namespace zv::console
