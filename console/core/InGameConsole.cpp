#include "console/core/InGameConsole.h"

#include <algorithm>
#include <memory>

#include "console/core/InGameConsoleConfig.h"
#include "console/core/Sha256.h"
#include "console/view/InGameConsoleViewManager.h"
#include "engine/app/Application.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace zv::console {
namespace {

AppLocal<std::unique_ptr<InGameConsole>> instance;

struct MainThreadActions {
  std::mutex mutex;
  std::deque<std::function<void()>> queue;
};
AppLocal<MainThreadActions> mainThreadActions;

std::optional<std::function<void()>> TakeAction() {
  std::lock_guard lock(mainThreadActions->mutex);
  if (mainThreadActions->queue.empty()) return std::nullopt;
  std::function<void()> action = std::move(mainThreadActions->queue.front());
  mainThreadActions->queue.pop_front();
  return action;
}

bool IsStopping(ConsoleLogType type) { return type == ConsoleLogType::Exception || type == ConsoleLogType::Assert; }

/// Asks the platform for the device's id, hands it on, and ends a frame later.
Routine DoAfterIDGottenRoutine(std::function<void(std::string)> onComplete) {
  onComplete(Application::Platform().GetDevice().AdvertisingId());
  co_await Wait::NextFrame();
}

}  // namespace

void InGameConsole::InGameConsoleInit() {
  InGameConsole& console = *(*instance = std::make_unique<InGameConsole>());
  console.AttachConsole();
  InGameConsoleViewManager::StartCoroutineOnMain(
      [&console] { return DoAfterIDGottenRoutine([&console](std::string id) { console.Decide(id); }); });
}

bool InGameConsole::TryGetLogItem(int index, SharedLogEntry& log) {
  const InGameConsole* console = instance->get();
  if (!console || index < 0 || index >= static_cast<int>(console->_logs.size())) return false;
  log = console->_logs[index];
  return true;
}

int InGameConsole::LogCount() { return *instance ? static_cast<int>((*instance)->_logs.size()) : 0; }

InGameConsole::GateState InGameConsole::Gate() { return *instance ? (*instance)->_gate : GateState::Undecided; }

bool InGameConsole::IsCapturing() { return *instance && (*instance)->_isAttached; }

bool InGameConsole::StopAfterAnyException() { return !*instance || (*instance)->_stopAfterAnyException; }

void InGameConsole::RunOnMainThread(std::function<void()> action) {
  std::lock_guard lock(mainThreadActions->mutex);
  mainThreadActions->queue.push_back(std::move(action));
}

void InGameConsole::RunCoroutineOnMainThread(RoutineFactory factory) {
  InGameConsoleViewManager::StartCoroutineOnMain(std::move(factory));
}

bool InGameConsole::HasMainThreadActions() {
  std::lock_guard lock(mainThreadActions->mutex);
  return !mainThreadActions->queue.empty();
}

Routine InGameConsole::ExecuteOnMainThread() {
  while (std::optional<std::function<void()>> action = TakeAction()) Guarded(*action);
  co_await Wait::NextFrame();
}

void InGameConsole::AttachConsole() {
  InGameConsoleConfig::LogTypeHandlingIsChanged->Add(this, &InGameConsole::OnLogTypeHandlingIsChanged);
  InGameConsoleConfig::MaxTrackedLogCountIsChanged->Add(this, &InGameConsole::OnMaxTrackedLogCountIsChanged);
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged->Add(this,
                                                               &InGameConsole::OnStopAfterAnyExceptionFlagIsChanged);
  Log::Written().Add(this, &InGameConsole::OnLogMessageReceived);
  _isAttached = true;
}

void InGameConsole::DeAttachConsole() {
  InGameConsoleConfig::LogTypeHandlingIsChanged->Remove(this, &InGameConsole::OnLogTypeHandlingIsChanged);
  InGameConsoleConfig::MaxTrackedLogCountIsChanged->Remove(this, &InGameConsole::OnMaxTrackedLogCountIsChanged);
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged->Remove(this,
                                                                  &InGameConsole::OnStopAfterAnyExceptionFlagIsChanged);
  Log::Written().Remove(this, &InGameConsole::OnLogMessageReceived);
  _isAttached = false;
}

void InGameConsole::OnLogMessageReceived(const LogLine& line) {
  LogEntry entry{static_cast<ConsoleLogType>(line.type), line.message, line.stackTrace};
  if (IsStopping(entry.type)) {
    ExceptionOccured->Raise();
    if (_stopAfterAnyException) {
      AddLog(std::move(entry));
      DeAttachConsole();
      return;
    }
  }
  if (_allowedLogs[static_cast<int>(entry.type)]) AddLog(std::move(entry));
}

void InGameConsole::AddLog(LogEntry entry) {
  if (!_isActivelyTracking) return;
  const bool shifted = static_cast<int>(_logs.size()) >= _maxTrackedLogCount;
  // Down to one less than the bound, which may have been lowered since the last line.
  if (shifted) _logs.erase(_logs.begin(), _logs.end() - (_maxTrackedLogCount - 1));
  _logs.push_back(std::make_shared<const LogEntry>(std::move(entry)));
  NoticeChange(shifted);
}

void InGameConsole::NoticeChange(bool shifted) {
  (shifted ? _hasShiftedSinceNotice : _hasGrownSinceNotice) = true;
  if (std::exchange(_isNoticeQueued, true)) return;
  RunOnMainThread([this] {
    _isNoticeQueued = false;
    if (std::exchange(_hasShiftedSinceNotice, false)) LogsShifted->Raise();
    if (std::exchange(_hasGrownSinceNotice, false)) LogCountChanged->Raise();
  });
}

void InGameConsole::Decide(const std::string& id) {
  bool isAllowed = false;
  try {
    const std::vector<std::string> allowed = InGameConsoleConfig::AllowedUsers();
    isAllowed = !id.empty() && std::find(allowed.begin(), allowed.end(), Sha256(id)) != allowed.end();
  } catch (const std::exception& error) {
    Log::Error("The console's allow-list cannot be read: {}", error.what());
  }
  if (!isAllowed) return Refuse();
  _gate = GateState::Admitted;
  InGameConsoleViewManager::Initialize();
  InGameConsoleViewManager::StartLoopedCoroutineOnMain(&InGameConsole::HasMainThreadActions,
                                                       &InGameConsole::ExecuteOnMainThread);
}

void InGameConsole::Refuse() {
  _gate = GateState::Refused;
  DeAttachConsole();
  _isActivelyTracking = false;
  _logs.clear();
  std::lock_guard lock(mainThreadActions->mutex);
  mainThreadActions->queue.clear();
}

}  // namespace zv::console
