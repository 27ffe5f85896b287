#pragma once

#include <string>

#include "game/framework/catalogue/ChallengeGameCategory.h"
#include "game/kit/Widgets.h"

namespace zv::menu {

/// The menu's first screen: the logo, the four categories, a row for the modes, and Play. The categories take whatever
/// height the rest leaves.
class HomeScreen final : public Component {
 public:
  Event<ChallengeGameCategory> CategoryClicked;
  Event<> TrophyClicked;
  Event<> PlayClicked;

  HomeScreen();

  /// Adds a blank key to the row above Play. The keys share its width; without any, the row takes no room.
  Key& AddModeKey(std::string name);
  /// A calendar leaf with today's date, and "Daily".
  Key& AddDailyKey();
  Key& AddVersusKey();
  /// Pops the keys in, one after another.
  void Enter();

 private:
  void AddCategoryKey(GameObject& row, ChallengeGameCategory category);

  GameObject& _column;
  GameObject* _modes = nullptr;
};

/// The name of a category's picture, which is white and takes any tint.
std::string ArtOf(ChallengeGameCategory category);

}  // namespace zv::menu
