#pragma once

#include <memory>
#include <string>

namespace zv::console {

/// The severity of a log line, numbered as the engine's LogType.
enum class ConsoleLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
inline constexpr int kConsoleLogTypeCount = 5;

/// One captured line. Shared, never changed, by the list, the rows and the details view.
struct LogEntry {
  ConsoleLogType type = ConsoleLogType::Log;
  std::string message;
  std::string stackTrace;  ///< May be empty.
};

using SharedLogEntry = std::shared_ptr<const LogEntry>;

}  // namespace zv::console
