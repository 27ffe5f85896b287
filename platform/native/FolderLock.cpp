#include "platform/native/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <filesystem>

namespace zv::platform {
namespace {

const std::string& Created(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) return folder;
  throw std::runtime_error(
      fmt::format("cannot keep saves in {} ({}); choose another folder with --data-dir", folder, error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : _folder(Created(folder), O_RDONLY | O_DIRECTORY) {
  if (_folder.TryLock()) return;
  throw std::runtime_error(
      fmt::format("another copy is already running on {}; close it, or choose another folder with --data-dir", folder));
}

}  // namespace zv::platform
