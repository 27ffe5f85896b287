#pragma once

#include <string>

namespace zv::sdk::NativeUtilities {

/// The name under which stores and the maker's services know the application.
std::string Identifier();
std::string AppVersion();
/// The version as one number that grows with every release: "1.2.3" gives "10203".
std::string BuildNumber();

}  // namespace zv::sdk::NativeUtilities
