#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace zv {
namespace {

/// The C++ type of the exception being handled, as the program spells it.
std::string CurrentExceptionType() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "an unknown type";
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? name.get() : type->name();
}

}  // namespace

const char* ToString(LogType type) {
  constexpr const char* kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames[static_cast<int>(type)];
}

void Log::Write(LogType type, std::string message, std::string stackTrace) {
  Written().Raise({type, std::move(message), std::move(stackTrace)});
}

void Log::CurrentException() {
  const std::string thrownAs = "Thrown as " + CurrentExceptionType();
  try {
    throw;
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what(), thrownAs);
  } catch (...) {
    Write(LogType::Exception, "Unknown exception", thrownAs);
  }
}

Event<const LogLine&>& Log::Written() {
  static Event<const LogLine&> written;
  return written;
}

}  // namespace zv
