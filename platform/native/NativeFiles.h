#pragma once

#include "platform/Files.h"

namespace zv::platform {

/// Where each kind of file lives on disk.
struct FolderPaths {
  std::string assets;
  std::string data;
  std::string state;
  std::string temporary;
  std::string settings;  ///< The folder that holds the settings file.
};

/// The assets beside the running program, or those installed in ../share/zelvantra.
std::string FindAssetsFolder();

/// Files on a POSIX file system. Folders are made when first written to.
class NativeFiles final : public Files {
 public:
  explicit NativeFiles(FolderPaths paths) : _paths(std::move(paths)) {}

  std::string PathOf(Folder folder, std::string_view name) const;

  std::optional<std::string> Read(Folder folder, std::string_view name) override;
  void Replace(Folder folder, std::string_view name, std::string_view bytes) override;
  void Append(Folder folder, std::string_view name, std::string_view bytes, size_t maxBytes) override;
  std::string MoveAside(Folder folder, std::string_view name) override;
  void Remove(Folder folder, std::string_view name) override;
  std::optional<std::string> ReadPath(std::string_view path) override;

 private:
  FolderPaths _paths;
};

}  // namespace zv::platform
