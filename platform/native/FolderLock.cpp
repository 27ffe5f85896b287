/*
 * Creates the data folder if needed, opens it and takes a lock on the folder itself, so no
 * separate lock file is involved. Each failure ends in an exception whose text is meant for the
 * player.
 */
#include "platform/native/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <filesystem>

namespace zv::platform {
namespace {

namespace fs = std::filesystem;

/// A link to nothing is reported as "File exists", which says nothing to the player.
std::string WhyNotMade(const std::string& folder, std::error_code error) {
  std::error_code ignored;
  // Only a link whose target is missing gets the special text; otherwise the system's own message
  // is used.
  if (!fs::is_symlink(folder, ignored) || fs::exists(folder, ignored)) return error.message();
  return fmt::format("it is a link to {}, which does not exist", fs::read_symlink(folder, ignored).string());
}

const std::string& Created(const std::string& folder) {
  std::error_code error;
  // A folder that already exists is no error.
  fs::create_directories(folder, error);
  if (!error) return folder;
  throw std::runtime_error(fmt::format("cannot keep saves in {} ({}); choose another folder with --data-dir", folder,
                                       WhyNotMade(folder, error)));
}

}  // namespace

// Created runs before the folder is opened, as opening with these flags makes nothing.
FolderLock::FolderLock(const std::string& folder) : _folder(Created(folder), O_RDONLY | O_DIRECTORY) {
  if (_folder.TryLock()) return;
  throw std::runtime_error(
      fmt::format("another copy is already running on {}; close it, or choose another folder with --data-dir", folder));
}

}  // namespace zv::platform
