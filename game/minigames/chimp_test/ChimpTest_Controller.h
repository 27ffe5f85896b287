#pragma once

#include <vector>

#include "game/framework/minigame/GameAdapter.h"
#include "game/minigames/chimp_test/ChimpTest_Button.h"
#include "game/minigames/chimp_test/ChimpTest_UiController.h"

namespace zv::chimp_test {

/// The rules: each wave puts its numbers on free places, a tap in ascending order takes one away, a whole wave scores
/// its size and brings a wave one larger, and a tap out of turn ends the run.
class ChimpTest_Controller : public Component {
 public:
  ChimpTest_Controller(GameAdapter& game, std::vector<ChimpTest_Button*> buttons, ChimpTest_UiController uiController)
      : _game(game), _buttons(std::move(buttons)), _uiController(uiController) {}

  void Init();
  void Clicked(ChimpTest_Button& clickedButton);
  /// In play, shows the numbers left once more. After the end, goes on with the wave, its numbers on show.
  void JokerClicked(bool isEndOfGame);

  /// The wave's buttons not tapped yet, the one expected next first.
  const std::vector<ChimpTest_Button*>& ActiveButtons() const { return _activeButtons; }

 private:
  void Wave();
  void WaveCompleted();
  void WrongTap();

  GameAdapter& _game;
  std::vector<ChimpTest_Button*> _buttons;
  ChimpTest_UiController _uiController;
  int _count = 1;  ///< The size the current wave was asked to have.
  std::vector<ChimpTest_Button*> _activeButtons;
  std::vector<ChimpTest_Button*> _allButtons;
  /// The buttons that the current wave could show: all of its size while the grid has room.
  int _shownCount = 0;
};

}  // namespace zv::chimp_test
