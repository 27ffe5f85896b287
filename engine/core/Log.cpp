#include "engine/core/Log.h"

#include <exception>

namespace zv {

const char* ToString(LogType type) {
  constexpr const char* kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames[static_cast<int>(type)];
}

void Log::Write(LogType type, std::string message) { Written().Raise({type, std::move(message)}); }

void Log::CurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what());
  } catch (...) {
    Write(LogType::Exception, "Unknown exception");
  }
}

Event<const LogLine&>& Log::Written() {
  static Event<const LogLine&> written;
  return written;
}

}  // namespace zv
