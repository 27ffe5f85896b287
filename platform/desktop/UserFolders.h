#pragma once

#include <string>

// The game's folders under the XDG base directory rules.
namespace zv::platform {

std::string UserConfigFolder();
std::string UserDataFolder();
std::string UserStateFolder();
std::string UserCacheFolder();

}  // namespace zv::platform
