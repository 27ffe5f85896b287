/*
 * Sends log lines to whoever listens to Written(), and turns the exception being handled into such
 * a line with its type spelled out.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace zv {
namespace {

/// A C++ type as the program spells it.
std::string Spelled(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, so it must go back through free and not delete.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? name.get() : type.name();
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
  try {
    // Rethrows to learn the type, so this may run only while an exception is being handled;
    // elsewhere it ends the process.
    throw;
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what(), "Thrown as " + Spelled(typeid(exception)));
  } catch (...) {
    Write(LogType::Exception, "Unknown exception", "Thrown as something other than a std::exception");
  }
}

Event<const LogLine&>& Log::Written() {
  static Event<const LogLine&> written;
  return written;
}

}  // namespace zv
