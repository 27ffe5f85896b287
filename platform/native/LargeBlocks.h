#pragma once

namespace zv::platform {

/// Has blocks of a megabyte and more (textures, decoded pictures, sounds) mapped from the system one by one, and
/// given back as soon as they are freed. Left to itself, the C library starts keeping such blocks in its heap after
/// the first is freed, and the pictures that each game makes and drops then leave holes there that are never returned.
///
/// The end of the heap is kept while no more than two megabytes of it are free. A software graphics device frees the
/// memory that it sorts a frame's triangles into when the frame is done, and takes as much again for the next: given
/// back to the system each time, that memory cost a page fault for each of its pages in every frame.
void ReturnLargeBlocksToTheSystem();

}  // namespace zv::platform
