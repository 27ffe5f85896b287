/*
 * Shares text through the page's device object, with a picture from the temporary files if one is
 * named and found.
 */
#include "platform/web/WebDevice.h"

namespace zv::platform {

ShareOutcome WebDevice::Share(std::string_view text, std::string_view picture) {
  const std::optional<std::string> png = picture.empty() ? std::nullopt : _files.Read(Folder::Temporary, picture);
  // The array is only a view of `png`, which must therefore outlive the call below.
  const emscripten::val attachment = png ? AsBytes(*png) : emscripten::val::null();
  return _device.call<bool>("share", std::string(text), attachment, std::string(picture))
             ? ShareOutcome::SheetOpened
             : ShareOutcome::CopiedToClipboard;
}

}  // namespace zv::platform
