#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Event.h"

namespace zv {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* ToString(LogType type);

struct LogLine {
  LogType type;
  std::string message;
  std::string stackTrace;  ///< Where it came from, as far as the engine knows; may be empty.
};

/// The log. Main thread only: a background job reports through its completion.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogType::Log, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogType::Warning, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(LogType::Error, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
  }
  static void Write(LogType type, std::string message, std::string stackTrace = {});
  /// Logs the exception that is being handled.
  static void CurrentException();

  /// Raised for every line. It outlives applications, so that a listener hears one start and stop.
  static Event<const LogLine&>& Written();
};

/// The engine's boundary around a callback: an exception is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace zv
