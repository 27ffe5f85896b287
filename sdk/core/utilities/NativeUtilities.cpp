/*
 * Gives the application's identifier and version, and folds the dotted version into one number.
 */
#include "sdk/core/utilities/NativeUtilities.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk::NativeUtilities {

std::string Identifier() { return "com.tembrix.zelvantra"; }

std::string AppVersion() { return Application::Version(); }

std::string BuildNumber() {
  int64_t number = 0;
  // "2.10.4" runs through 2, 210 and 21004. The order of versions holds while each later part
  // stays below 100.
  for (const std::string& part : StringUtilities::Split(AppVersion(), "."))
    number = number * 100 + std::atoi(part.c_str());
  return std::to_string(number);
}

}  // namespace zv::sdk::NativeUtilities
