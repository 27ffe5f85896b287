#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

namespace zv::platform {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string DesktopDevice::Model() const { return fmt::format("PC ({})", SystemNames().machine); }

std::string DesktopDevice::OperatingSystem() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

ShareOutcome DesktopDevice::Share(std::string_view text) {
  CopyToClipboard(text);
  return ShareOutcome::CopiedToClipboard;
}

void DesktopDevice::CopyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void DesktopDevice::OpenUrl(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) SDL_OpenURL(std::string(url).c_str());
}

}  // namespace zv::platform
