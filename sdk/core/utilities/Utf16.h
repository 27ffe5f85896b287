#pragma once

#include <string>
#include <string_view>

/// The encoding of the SDK's files.
namespace zv::sdk::Utf16 {

/// Valid UTF-8 as little-endian UTF-16 bytes, without a byte-order mark.
std::string Encode(std::string_view text);
/// The UTF-8 text of little-endian UTF-16 bytes, or of the UTF-8 or UTF-16 that a byte-order mark announces. Throws
/// std::invalid_argument for bytes that are no such text.
std::string Decode(std::string_view bytes);

}  // namespace zv::sdk::Utf16
