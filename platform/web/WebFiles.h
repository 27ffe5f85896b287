#pragma once

#include <map>
#include <mutex>

#include "platform/Files.h"
#include "platform/web/Page.h"

namespace zv::platform {

/// Assets come from the page's downloads, and temporary files live as long as the tab. Everything else is in the
/// browser's local storage, which is written at once and so outlives a tab that is killed.
class WebFiles final : public Files {
 public:
  /// An asset that is left out of the first download is fetched when first asked for, and missing until it is there.
  std::optional<std::string> Read(Folder folder, std::string_view name) override;
  void Replace(Folder folder, std::string_view name, std::string_view bytes) override;
  /// Keeps files far shorter than asked: they share a few megabytes with the saves, and must never crowd those out.
  void Append(Folder folder, std::string_view name, std::string_view bytes, size_t maxBytes) override;
  std::string MoveAside(Folder folder, std::string_view name) override;
  void Remove(Folder folder, std::string_view name) override;
  /// Knows settings.json and the files that it names, which the page has fetched from beside itself.
  std::optional<std::string> ReadPath(std::string_view path) override;

 private:
  emscripten::val _downloads = PagePart("downloads");
  emscripten::val _storage = PagePart("storage");
  std::mutex _temporaryMutex;
  std::map<std::string, std::string, std::less<>> _temporary;
};

}  // namespace zv::platform
