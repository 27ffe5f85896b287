#pragma once

#include "game/framework/catalogue/GameEntry.h"
#include "game/kit/Widgets.h"

namespace zv::menu {

/// A game's icon in a frame, with its name beneath.
class QuickPlayGameIcon_Controller final : public Component {
 public:
  struct Look {
    float tileSize;
    Vec2 nameRoom{0};
    float nameSize = 0;  ///< 0 shows no name.
  };

  /// The tile is centred on the object's own place.
  explicit QuickPlayGameIcon_Controller(const Look& look);

  void UpdateInformation(const GameEntry& game);
  void ShowRandomGame();

  /// A flash of the frame and a small pulse, for a game that passes by.
  void ScaleMinimalFinal();
  /// Turns the frame green and springs to `scale`: this is the game.
  void ScaleFinal(float scale);
  /// Steps back, and leaves the room for names to the game that won.
  void Dim();

 private:
  Image& _gameIcon;
  Image& _stroke;
  Text& _challengeName;
};

}  // namespace zv::menu
