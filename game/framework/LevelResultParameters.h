#pragma once

#include "game/framework/FeedbackType.h"
#include "game/framework/data/AttributeLevels.h"

namespace zv {

/// How a level went, for the level-complete popup.
struct LevelResultParameters {
  bool success = false;
  AttributeLevels attributeLevels;  ///< The level's gains, not yet added to the player's totals.
  int endScore = 0;
  FeedbackTypes feedbackTypes;
};

}  // namespace zv
