#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "console/core/LogEntry.h"
#include "engine/animation/Routine.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace zv::console {

/// A callable that makes a routine, for code that asks for work across frames on the main thread.
using RoutineFactory = std::function<Routine()>;
/// The log types that are stored, by their number.
using LogTypeSet = std::bitset<kConsoleLogTypeCount>;

/// The developer console's core: it keeps the game's log lines in a bounded list, oldest first, and decides once a
/// run whether this device may see the console. Only a device whose id's SHA-256 digest is on the allow-list of the
/// resource "InGameConsole/Config" gets the overlay; on any other the console lets go of the log and keeps nothing.
///
/// The log is written on the main thread, so lines are captured there, in the order written. Notifications of a
/// changed list wait in the main-thread action queue until the device is admitted; at most one waits at a time.
class InGameConsole final : public Trackable {
 public:
  enum class GateState { Undecided, Admitted, Refused };

  /// Where the allow-list is: a registered text asset of this address, else the file of this name under assets/.
  static constexpr const char* kConfigAddress = "InGameConsole/Config";
  static constexpr int kDefaultMaxTrackedLogCount = 200;

  /// The start-up hook, after the first scene has been built.
  static void InGameConsoleInit();

  /// The entry at `index`, 0 being the oldest; false when there is none.
  static bool TryGetLogItem(int index, SharedLogEntry& log);
  static int LogCount();
  static GateState Gate();
  /// False once the console has detached: refused, or stopped at an exception.
  static bool IsCapturing();
  static bool StopAfterAnyException();

  /// Queues an action for the main thread; any thread. Once the device is admitted, the queue runs every frame.
  static void RunOnMainThread(std::function<void()> action);
  static void RunCoroutineOnMainThread(RoutineFactory factory);
  /// Runs the queued actions, each outside the queue's lock.
  static Routine ExecuteOnMainThread();
  static bool HasMainThreadActions();

  // Raised on the main thread. LogsShifted: old entries were evicted, so each index may hold another entry now;
  // LogCountChanged: entries were appended. A batch of lines since the last notice raises each at most once.
  static inline AppLocal<Event<>> ExceptionOccured;
  static inline AppLocal<Event<>> LogCountChanged;
  static inline AppLocal<Event<>> LogsShifted;

  InGameConsole() = default;

 private:
  void AttachConsole();
  void DeAttachConsole();
  void OnLogMessageReceived(const LogLine& line);
  void AddLog(LogEntry entry);
  void NoticeChange(bool shifted);
  void Decide(const std::string& id);
  void Refuse();

  void OnLogTypeHandlingIsChanged(LogTypeSet allowedLogs) { _allowedLogs = allowedLogs; }
  void OnMaxTrackedLogCountIsChanged(int maxLogCount) { _maxTrackedLogCount = std::max(maxLogCount, 1); }
  void OnStopAfterAnyExceptionFlagIsChanged(bool flag) { _stopAfterAnyException = flag; }

  bool _stopAfterAnyException = true;
  int _maxTrackedLogCount = kDefaultMaxTrackedLogCount;
  LogTypeSet _allowedLogs = LogTypeSet().set();
  std::deque<SharedLogEntry> _logs;
  bool _isActivelyTracking = true;
  bool _isAttached = false;
  GateState _gate = GateState::Undecided;
  bool _isNoticeQueued = false;
  bool _hasShiftedSinceNotice = false;
  bool _hasGrownSinceNotice = false;
};

}  // namespace zv::console
