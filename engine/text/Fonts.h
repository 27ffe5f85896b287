#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace zv {

/// The application's fonts, each read when it is first needed.
class Fonts {
 public:
  /// Throws when the file is missing.
  static Font& Get(Typeface typeface);
  /// The large font for other scripts, or null while its file is not there. Where files are fetched it arrives some
  /// time after the first call, so ask again.
  static Font* Fallback();
};

}  // namespace zv
