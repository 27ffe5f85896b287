#pragma once

#include "game/framework/catalogue/GameEntry.h"

// Trace a figure from dot to dot in one stroke; the score is how well the stroke keeps to its edges.
namespace zv::draw_dot_shape {

GameEntry SquareEntry();
GameEntry StarEntry();
GameEntry TriangleEntry();

}  // namespace zv::draw_dot_shape
