#pragma once

#include <string>

namespace zv {

/// Shows a short message on the feedback overlay, above everything but ads.
void ShowToast(std::string text);

}  // namespace zv
