#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace zv {

/// A text as letters, and for each the colour that a tag gives it.
struct Letters {
  std::u32string codes;
  std::vector<std::optional<Color>> colors;
};

/// Decodes UTF-8; broken bytes become U+FFFD. With `readsTags` it takes the colour tags out, and leaves anything else
/// in angle brackets as it stands.
Letters ReadLetters(std::string_view text, bool readsTags);

}  // namespace zv
