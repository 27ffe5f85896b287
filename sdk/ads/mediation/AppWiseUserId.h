#pragma once

#include <string>

namespace zv::sdk {

/// The 64 letters by which the mediation service knows this installation. Made at first use and kept in UserData.
std::string AppWiseUserId();

}  // namespace zv::sdk
