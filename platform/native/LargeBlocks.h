#pragma once

namespace zv::platform {

/// Has blocks of a megabyte and more (textures, decoded pictures, sounds) mapped from the system one by one, and
/// given back as soon as they are freed. Left to itself, the C library starts keeping such blocks in its heap after
/// the first is freed, and the pictures that each game makes and drops then leave holes there that are never returned.
void ReturnLargeBlocksToTheSystem();

}  // namespace zv::platform
