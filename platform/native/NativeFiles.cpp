/*
 * Turns a folder and a name into a path under one of the configured roots, and works on that path
 * through OpenFile and std::filesystem. Reading a missing file gives nothing, while other failures
 * are thrown. Replace goes through a draft and a rename, whereas Append writes in place and keeps
 * one older file beside the current one.
 */
#include "platform/native/NativeFiles.h"

#include <fcntl.h>

#include <filesystem>

#include "platform/DamagedName.h"
#include "platform/native/OpenFile.h"

namespace zv::platform {

namespace fs = std::filesystem;

std::string FindAssetsFolder() {
  // The link names the running program, so the result does not depend on the working directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share" / "zelvantra";
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

std::string NativeFiles::PathOf(Folder folder, std::string_view name) const {
  const std::string& root = folder == Folder::Assets  ? _paths.assets
                            : folder == Folder::Data  ? _paths.data
                            : folder == Folder::State ? _paths.state
                                                      : _paths.temporary;
  return fs::path(root) / name;
}

std::optional<std::string> NativeFiles::Read(Folder folder, std::string_view name) {
  return ReadWholeFile(PathOf(folder, name));
}

void NativeFiles::Replace(Folder folder, std::string_view name, std::string_view bytes) {
  // A bare relative name would have an empty parent path, which could be neither created nor
  // opened for the sync below.
  const fs::path path = fs::absolute(PathOf(folder, name));
  const std::string draftPath = path.string() + ".new";
  fs::create_directories(path.parent_path());
  try {
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.Write(bytes);
    // The bytes must be on the disk before the rename, or a power cut could leave the final name
    // on an incomplete file. The draft is in the same folder, so the rename replaces the old file
    // in one step.
    draft.Sync();
    fs::rename(draftPath, path);
  } catch (...) {
    std::error_code ignored;
    // The overload with an error code does not throw, so the original failure is the one that
    // reaches the caller.
    fs::remove(draftPath, ignored);
    throw;
  }
  // The rename itself survives a power cut only once the folder is synced.
  OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void NativeFiles::Append(Folder folder, std::string_view name, std::string_view bytes, size_t maxBytes) {
  const fs::path path = fs::absolute(PathOf(folder, name));
  fs::create_directories(path.parent_path());
  // With a limit of 1000, a file of 990 bytes that is to get 20 more becomes ".1", replacing an
  // earlier one. A single piece above the limit is still written whole.
  if (fs::exists(path) && fs::file_size(path) + bytes.size() > maxBytes) fs::rename(path, path.string() + ".1");
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

std::string NativeFiles::MoveAside(Folder folder, std::string_view name) {
  const std::string freeName =
      FreeDamagedName(name, [&](const std::string& taken) { return fs::exists(PathOf(folder, taken)); });
  fs::rename(PathOf(folder, name), PathOf(folder, freeName));
  return freeName;
}

void NativeFiles::Remove(Folder folder, std::string_view name) { fs::remove(PathOf(folder, name)); }

std::optional<std::string> NativeFiles::ReadPath(std::string_view path) {
  // A relative path starts at the settings folder; an absolute one is used as it is.
  return ReadWholeFile(fs::path(_paths.settings) / path);
}

}  // namespace zv::platform
