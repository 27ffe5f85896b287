#pragma once

#include <string>

namespace zv {

class Immediate;

/// The developer displays' look: red lines at the upper left, in type a fiftieth of the screen's height, counted from
/// the top of the safe area. They are drawn only on a device that the developer console admits.
namespace DeveloperLines {

bool AreShown();
/// The text on the given line, after that many empty ones, on a shade of its own width.
void Draw(Immediate& gui, int line, const std::string& text);

}  // namespace DeveloperLines
}  // namespace zv
