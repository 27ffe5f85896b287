#pragma once

#include <string>
#include <string_view>

namespace zv::sdk {

/// The little-endian bytes of a u"..." text: what the SDK's files must hold, made without the SDK's own encoder.
inline std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

}  // namespace zv::sdk
