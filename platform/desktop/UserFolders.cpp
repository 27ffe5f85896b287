/*
 * Works out where the game keeps its folders, from the environment first and the home folder
 * second; it only builds the paths and creates nothing.
 */
#include "platform/desktop/UserFolders.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zv::platform {
namespace {

/// An empty or relative path counts as unset.
const char* AbsolutePathIn(const char* variable) {
  const char* path = std::getenv(variable);
  return path && path[0] == '/' ? path : nullptr;
}

std::string HomeFolder() {
  // HOME wins over the user database, and the current folder is the last resort.
  if (const char* home = AbsolutePathIn("HOME")) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

std::string GameFolder(const char* variable, const char* belowHome) {
  const char* base = AbsolutePathIn(variable);
  // XDG_DATA_HOME=/data gives /data/zelvantra; unset, with HOME=/home/player, it gives
  // /home/player/.local/share/zelvantra.
  return base ? fmt::format("{}/zelvantra", base) : fmt::format("{}/{}/zelvantra", HomeFolder(), belowHome);
}

}  // namespace

std::string UserConfigFolder() { return GameFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserDataFolder() { return GameFolder("XDG_DATA_HOME", ".local/share"); }

std::string UserStateFolder() { return GameFolder("XDG_STATE_HOME", ".local/state"); }

std::string UserCacheFolder() { return GameFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace zv::platform
