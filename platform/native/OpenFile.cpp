#include "platform/native/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace zv::platform {

OpenFile::OpenFile(std::string path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, DEFFILEMODE)) {
  if (_descriptor < 0) Fail("open");
}

OpenFile::~OpenFile() { close(_descriptor); }

std::string OpenFile::ReadRegular(size_t maxBytes) {
  struct stat status {};
  if (fstat(_descriptor, &status) != 0) Fail("inspect");
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(fmt::format("{} is not a regular file", _path));
  std::string bytes;
  bytes.reserve(std::min(static_cast<size_t>(status.st_size), maxBytes + 1));
  std::array<char, 64 * 1024> chunk;
  // One byte more than allowed tells a file that is too large, also one that grows while it is read.
  while (bytes.size() <= maxBytes) {
    const size_t wanted = std::min(chunk.size(), maxBytes + 1 - bytes.size());
    const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, chunk.data(), wanted));
    if (count < 0) Fail("read");
    if (count == 0) break;
    bytes.append(chunk.data(), count);
  }
  if (bytes.size() > maxBytes) {
    throw std::runtime_error(fmt::format("{} is larger than the {} MB that the game reads", _path, maxBytes >> 20));
  }
  return bytes;
}

void OpenFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
    if (count < 0) Fail("write");
    bytes.remove_prefix(count);
  }
}

void OpenFile::Sync() {
  // EINVAL: the file system has no such operation.
  if (fsync(_descriptor) != 0 && errno != EINVAL) Fail("sync");
}

bool OpenFile::TryLock() { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

void OpenFile::Fail(const char* action) const {
  const int cause = errno;
  throw std::system_error(cause, std::generic_category(), fmt::format("cannot {} {}", action, _path));
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
  // Without blocking, a pipe in place of the file would hold the reader until something writes to it.
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  return file.ReadRegular(kLargestReadFile);
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

}  // namespace zv::platform
