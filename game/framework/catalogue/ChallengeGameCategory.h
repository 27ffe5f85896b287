/*
 * Defines the game categories with a display name and a colour for each, both looked up by the
 * category's number.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/style/Palette.h"

namespace zv {

enum class ChallengeGameCategory { Draw = 0, Brain = 1, Accuracy = 2, Reflex = 4 };

// Listed by hand because the numbers skip 3, so counting from 0 to 4 would meet a value without a
// category.
inline constexpr std::array kChallengeGameCategories = {ChallengeGameCategory::Draw, ChallengeGameCategory::Brain,
                                                        ChallengeGameCategory::Accuracy, ChallengeGameCategory::Reflex};

constexpr std::string_view ToString(ChallengeGameCategory category) {
  // The empty name fills index 3, which keeps "Reflex" at 4.
  constexpr std::string_view kNames[] = {"Draw", "Brain", "Accuracy", "", "Reflex"};
  return kNames[static_cast<int>(category)];
}

constexpr Color ColorOf(ChallengeGameCategory category) {
  constexpr Color kColors[] = {kMint, kLilac, kAmber, {}, kCoral};
  return kColors[static_cast<int>(category)];
}

}  // namespace zv
