#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::platform {

/// A file descriptor that closes itself. Failures throw a std::system_error that names the file.
class OpenFile {
 public:
  /// `flags` are those of open(2).
  OpenFile(std::string path, int flags);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// The rest of a regular file of no more than `maxBytes`; throws std::runtime_error for anything else.
  std::string ReadRegular(size_t maxBytes);
  void Write(std::string_view bytes);
  /// Returns once the bytes are on the disk.
  void Sync();
  /// Claims the file until it is closed or the process dies; false when another has claimed it.
  bool TryLock();

 private:
  [[noreturn]] void Fail(const char* action) const;

  std::string _path;
  int _descriptor;
};

/// Beyond this a save, a setting or a table is damaged or not the game's: no file of its own comes near.
constexpr size_t kLargestReadFile = 64 << 20;

/// The bytes of a regular file of up to kLargestReadFile, or nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// Overwrites in place, which is not for saves.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace zv::platform
