#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/catalogue/GameEntry.h"

namespace zv::menu {

/// Fills its object with a scrolling list of a category's games, each once, or says that there are none.
class CategorizedGameScreen final : public Component {
 public:
  Event<MiniGameTypes> ButtonClicked;

  CategorizedGameScreen(ChallengeGameCategory category, const std::vector<const GameEntry*>& games);
};

}  // namespace zv::menu
