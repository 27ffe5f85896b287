#pragma once

#include "engine/core/Math.h"

namespace zv {

/// Where something smaller lies in a box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The alignment as fractions of the free room, from the bottom-left.
inline Vec2 AlignFraction(Align align) {
  const int index = static_cast<int>(align);
  return {static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f};
}

enum class Typeface {
  Text,   ///< Letters in bold; those that it lacks come from the fallback font.
  Plain,  ///< As Text, in a lighter weight: long runs of small type, such as a log.
  Icons,  ///< The text is an icon's name.
};

struct TextStyle {
  float size = 48;  ///< The height of the em.
  Align align = Align::Center;
  float lineSpacing = 1;  ///< A multiple of the font's own.
  bool wraps = true;
  bool shrinksToFit = true;
  bool hasFixedDigits = false;  ///< Every digit takes the same width.
  bool readsTags = true;        ///< <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red>, up to </color>.
  Typeface typeface = Typeface::Text;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace zv
