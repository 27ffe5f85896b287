#pragma once

#include <string>

#include "platform/Device.h"

namespace zv {

/// The lines that lead to the game in the stores, from the settings "appStoreUrl" and "playStoreUrl". Each store's
/// begin with a line break; one that is not set is left out.
std::string StoreLinks();

/// Hands the text, less any blanks at its end, to the device's share sheet, with the PNG picture of that name in the
/// temporary folder where the sheet takes one, or copies the text where there is no sheet.
platform::ShareOutcome ShareText(std::string text, std::string_view picture = {});

}  // namespace zv
