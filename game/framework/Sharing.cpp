/*
 * Builds the store lines from the settings and passes trimmed text to the device.
 */
#include "game/framework/Sharing.h"

#include "engine/app/Application.h"
#include "engine/storage/Settings.h"
#include "platform/Platform.h"

namespace zv {
namespace {

std::string StoreLink(const std::string& store, std::string_view setting) {
  const std::string url = Settings::GetString(setting);
  return url.empty() ? "" : "\n" + store + ":\n" + url;
}

}  // namespace

std::string StoreLinks() { return StoreLink("App Store", "appStoreUrl") + StoreLink("Play Store", "playStoreUrl"); }

platform::ShareOutcome ShareText(std::string text, std::string_view picture) {
  // "Hi  " has its last non-blank at 1 and is cut from 2; for blanks alone npos + 1 wraps to 0,
  // which clears the text.
  text.erase(text.find_last_not_of(' ') + 1);
  return Application::Platform().GetDevice().Share(text, picture);
}

}  // namespace zv
