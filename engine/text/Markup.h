#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace zv {

/// A text as letters, and for each the colour that a tag gives it and the link that it belongs to.
struct Letters {
  std::u32string codes;
  std::vector<std::optional<Color>> colors;
  std::vector<int> links;  ///< An index into `linkIds`, or -1.
  std::vector<std::string> linkIds;
};

/// Decodes UTF-8; broken bytes become U+FFFD. With `readsTags` it takes out the colour tags and the link tags,
/// <link="id"> or <link=id> up to </link>, and leaves anything else in angle brackets as it stands.
Letters ReadLetters(std::string_view text, bool readsTags);

}  // namespace zv
