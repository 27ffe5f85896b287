#pragma once

#include <string>
#include <string_view>

namespace zv::console {

/// The SHA-256 digest of the text's bytes, as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view text);

}  // namespace zv::console
