#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::popups {

/// The art at that place of a list of pictures, or none outside it.
std::optional<std::string> SpriteAt(const std::vector<std::string>& sprites, int index);
/// What the player reads for a picture: its art's own name in words, "dodge/beach_ball" as "Beach Ball".
std::string DisplayName(std::string_view art);

}  // namespace zv::popups
