#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace zv {

/// The picture of `png` halved, as `Bitmap::Halved` would halve its full size, made two rows at a time so that its
/// full size is never held in pixels, as the full-size decoder holds it once or twice. None for a kind of PNG that it
/// does not read (anything but 8-bit true colour, not interlaced), which that decoder then reads.
std::optional<Bitmap> HalvedPng(const std::string& png);

}  // namespace zv
