#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "platform/InstallId.h"

namespace zv::platform {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

void IgnoreSoundCardMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

DesktopDevice::DesktopDevice(Files& files) : _files(files) {
  // With no sound card, the sound libraries would fill the terminal with their failure to open it. The game plays on
  // in silence and says so in its own log.
  setenv("ALSOFT_LOGLEVEL", "0", false);
  snd_lib_error_set_handler(IgnoreSoundCardMessage);
}

std::string DesktopDevice::Model() const { return fmt::format("PC ({})", SystemNames().machine); }

std::string DesktopDevice::OperatingSystem() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

ShareOutcome DesktopDevice::Share(std::string_view text, std::string_view) {
  CopyToClipboard(text);
  return ShareOutcome::CopiedToClipboard;
}

void DesktopDevice::CopyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void DesktopDevice::OpenUrl(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with("http://")) SDL_OpenURL(std::string(url).c_str());
}

std::string DesktopDevice::AdvertisingId() { return InstallId(_files); }

}  // namespace zv::platform
