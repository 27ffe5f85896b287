#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::platform {

enum class Folder {
  Assets,     ///< Art, fonts and tables; read-only.
  Data,       ///< Saves and caches.
  State,      ///< The log.
  Temporary,  ///< What is needed for a moment only, such as a picture being shared; it may be gone at the next start.
};

/// Whole files by folder and name. Safe to call from the worker. Failures throw std::runtime_error.
class Files {
 public:
  virtual ~Files() = default;

  /// The file's bytes, or nothing when there is no such file.
  virtual std::optional<std::string> Read(Folder folder, std::string_view name) = 0;
  /// Replaces the file so that a crash at any moment leaves the old bytes or the new ones.
  virtual void Replace(Folder folder, std::string_view name, std::string_view bytes) = 0;
  /// Adds to the file. One that would outgrow `maxBytes` first becomes "<name>.1", in place of the earlier one.
  virtual void Append(Folder folder, std::string_view name, std::string_view bytes, size_t maxBytes) = 0;
  /// Renames a file that cannot be used to a name that is still free, and returns that name.
  virtual std::string MoveAside(Folder folder, std::string_view name) = 0;
  virtual void Remove(Folder folder, std::string_view name) = 0;
  /// Reads a file that a setting names; a relative path starts at the settings file's folder.
  virtual std::optional<std::string> ReadPath(std::string_view path) = 0;
};

}  // namespace zv::platform
