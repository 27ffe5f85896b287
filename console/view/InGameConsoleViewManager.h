#pragma once

#include <functional>
#include <map>

#include "console/core/InGameConsole.h"
#include "engine/scene/Component.h"

namespace zv {
class Canvas;
class Image;
}  // namespace zv

namespace zv::console {

class InGameConsoleLogsPanel;
class InGameConsoleCommandsPanel;
class ConsoleSwitch;

enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };
inline constexpr int kActivePanelTypeCount = 3;

/// The component on the console's root object "~InGameConsole": the overlay's parts and which panel is shown.
class InGameConsoleView final : public Component {
 public:
  Canvas* GetCanvas() const { return _canvas; }
  ConsoleSwitch* SwitchingButton() const { return _switchingButton; }
  InGameConsoleLogsPanel* LogsPanel() const { return _logsPanel; }
  InGameConsoleCommandsPanel* CommandsPanel() const { return _commandsPanel; }
  ActivePanelTypes ActivePanel() const { return _activePanel; }

  void SetCanvas(Canvas& canvas) { _canvas = &canvas; }
  void SetSwitchingButton(ConsoleSwitch& button) { _switchingButton = &button; }
  void SetLogsPanel(InGameConsoleLogsPanel& panel);
  void SetCommandsPanel(InGameConsoleCommandsPanel& panel);
  /// Only notes the panel; ShowNextPanel shows it.
  void SetActivePanel(ActivePanelTypes type) { _activePanel = type; }
  /// None, Logs, Commands, None: shows the next panel and hides the others.
  void ShowNextPanel();

 private:
  Canvas* _canvas = nullptr;
  ConsoleSwitch* _switchingButton = nullptr;
  InGameConsoleLogsPanel* _logsPanel = nullptr;
  InGameConsoleCommandsPanel* _commandsPanel = nullptr;
  std::map<ActivePanelTypes, GameObject*> _panels{{ActivePanelTypes::None, nullptr}};
  ActivePanelTypes _activePanel = ActivePanelTypes::None;
};

/// Owns the console's root object, which exists from start-up on every device, and runs the queues through which the
/// console starts work on the main thread. Builds the overlay once the device is admitted.
class InGameConsoleViewManager {
 public:
  /// The console's canvas lies above every other; an open dropdown's list one above it.
  static constexpr int kCanvasOrder = 32766;

  /// Queues a routine to start on the main thread; any thread.
  static void StartCoroutineOnMain(RoutineFactory factory);
  /// Starts, on the main thread, a loop that runs a new routine from `factory` whenever `condition` holds.
  static void StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory);
  /// Builds the overlay; once.
  static void Initialize();
  /// The root's view, or null before the first use.
  static InGameConsoleView* View();
};

}  // namespace zv::console
