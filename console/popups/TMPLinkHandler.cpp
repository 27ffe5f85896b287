/*
 * Turns a tap on the popup's text into a link, checks its form and hands it to the device to open.
 */
#include "console/popups/TMPLinkHandler.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace zv::console {
namespace {

bool StartsWithCaseless(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
  }
  return true;
}

}  // namespace

bool TMPLinkHandler::IsWebAddress(std::string_view address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    // The address must be longer than the scheme, or rest.front() below would read an empty view.
    if (StartsWithCaseless(address, scheme) && address.size() > scheme.size()) {
      // A host must follow, and nothing that a browser or a shell would read as a break.
      const std::string_view rest = address.substr(scheme.size());
      return rest.front() != '/' && rest.find_first_of(" \t\r\n\"<>\\") == rest.npos;
    }
  }
  return false;
}

void TMPLinkHandler::OnPointerClick(const PointerEvent& event) {
  const std::optional<std::string> link = _text.LinkAt(event.position);
  // A tap beside any link ends here without a log line.
  if (!link) return;
  if (!IsWebAddress(*link))
    return Log::Warning("A popup's link was not opened, as it is no web address: \"{}\"", *link);
  Application::Platform().GetDevice().OpenUrl(*link);
}

}  // namespace zv::console
