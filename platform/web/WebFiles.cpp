/*
 * Serves each folder from its own store: assets from the page's downloads, temporary files from a
 * map under a mutex, and data and state from the page's storage under keys such as "data/name".
 * Append and MoveAside are built on Read and Replace, so they need no code for the single stores.
 */
#include "platform/web/WebFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/DamagedName.h"

namespace zv::platform {
namespace {

constexpr size_t kLongestAppendedFile = 48 * 1024;

std::string KeyOf(Folder folder, std::string_view name) {
  return fmt::format("{}/{}", folder == Folder::Data ? "data" : "state", name);
}

std::optional<std::string> BytesOf(const emscripten::val& array) {
  if (array.isNull()) return std::nullopt;
  std::string bytes(array["length"].as<size_t>(), '\0');
  // The view covers the string's own memory, so JavaScript's set() copies the array straight into
  // it. The string must have its full length before this.
  AsBytes(bytes).call<void>("set", array);
  return bytes;
}

// The page's methods report a failure as text, and an empty text means success.
void ThrowIfAny(const std::string& failure) {
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace

std::optional<std::string> WebFiles::Read(Folder folder, std::string_view name) {
  if (folder == Folder::Assets) return BytesOf(_downloads.call<emscripten::val>("asset", std::string(name)));
  if (folder == Folder::Temporary) {
    const std::lock_guard lock(_temporaryMutex);
    const auto found = _temporary.find(name);
    // Returns a copy, which stays valid once the mutex is released.
    return found == _temporary.end() ? std::nullopt : std::optional(found->second);
  }
  return BytesOf(_storage.call<emscripten::val>("read", KeyOf(folder, name)));
}

void WebFiles::Replace(Folder folder, std::string_view name, std::string_view bytes) {
  if (folder == Folder::Temporary) {
    const std::lock_guard lock(_temporaryMutex);
    _temporary.insert_or_assign(std::string(name), std::string(bytes));
    return;
  }
  const std::string key = KeyOf(folder, name);
  ThrowIfAny(_storage.call<std::string>("write", key, AsBytes(bytes)));
}

void WebFiles::Append(Folder folder, std::string_view name, std::string_view bytes, size_t maxBytes) {
  std::string content = Read(folder, name).value_or("");
  // The limit is at most 49,152 bytes. With 49,000 stored and 200 to add, the old content moves to
  // ".1", replacing what was there, and the file starts again with the 200. An empty file is not
  // moved, so a first piece above the limit is written whole.
  if (!content.empty() && content.size() + bytes.size() > std::min(maxBytes, kLongestAppendedFile)) {
    Replace(folder, fmt::format("{}.1", name), content);
    content.clear();
  }
  Replace(folder, name, content.append(bytes));
}

std::string WebFiles::MoveAside(Folder folder, std::string_view name) {
  const std::string freeName = FreeDamagedName(name, [&](const std::string& taken) { return Read(folder, taken); });
  // The copy is written before the original is removed, so a failed write loses nothing.
  Replace(folder, freeName, Read(folder, name).value_or(""));
  Remove(folder, name);
  return freeName;
}

void WebFiles::Remove(Folder folder, std::string_view name) {
  if (folder == Folder::Temporary) {
    const std::lock_guard lock(_temporaryMutex);
    // A name that is not there is ignored.
    if (const auto found = _temporary.find(name); found != _temporary.end()) _temporary.erase(found);
    return;
  }
  ThrowIfAny(_storage.call<std::string>("remove", KeyOf(folder, name)));
}

std::optional<std::string> WebFiles::ReadPath(std::string_view path) {
  return BytesOf(_downloads.call<emscripten::val>("setting", std::string(path)));
}

}  // namespace zv::platform
