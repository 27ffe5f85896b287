#pragma once

#include "engine/core/Color.h"

// Chalk on ink: the colours of everything that the game and its dialogs draw.
namespace zv {

inline constexpr Color kInk = Color::Hex(0x12162B);     ///< Behind everything.
inline constexpr Color kBoard = Color::Hex(0x1C2240);   ///< Panels.
inline constexpr Color kRaised = Color::Hex(0x2C3563);  ///< Cards and plain keys.
inline constexpr Color kChalk = Color::Hex(0xF6F3EA);   ///< Text.
inline constexpr Color kMuted = Color::Hex(0xA9B1D6);   ///< Lesser text.

inline constexpr Color kMint = Color::Hex(0x3DDC97);   ///< Draw; going on; success.
inline constexpr Color kLilac = Color::Hex(0xB39DFF);  ///< Brain.
inline constexpr Color kAmber = Color::Hex(0xFFC145);  ///< Accuracy; rewards.
inline constexpr Color kCoral = Color::Hex(0xFF7A70);  ///< Reflex; the rival; failure.
inline constexpr Color kSky = Color::Hex(0x5CCBF2);    ///< The player.

constexpr bool IsLight(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.5f; }
/// The text colour that reads on `background`.
constexpr Color InkOn(Color background) { return IsLight(background) ? kInk : kChalk; }

}  // namespace zv
