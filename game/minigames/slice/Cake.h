#pragma once

#include "engine/scene/GameObject.h"
#include "engine/slicing/Sliceable.h"

// The heart-shaped cake and how its pieces look. Nothing here is turned or scaled, so only positions differ.
namespace zv::slice {

/// Along the line that halves the cake.
Vec2 CakeAxis();
/// Puts a whole cake in the middle of the plate.
void BuildCake(GameObject& plate);
/// Gives a piece that was just cut along this line of the world its sides, and slides it away with a spray of crumbs.
void ServePiece(Sliceable& piece, Vec2 from, Vec2 to);
/// Pops up a piece's share of the cake, in percent, on its middle.
void LabelPiece(Sliceable& piece, double share);
/// Fades the shares on the pieces under `cake` away, so that they do not show through the result.
void ClearLabels(GameObject& cake);

}  // namespace zv::slice
