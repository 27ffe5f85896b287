#pragma once

#include <vector>

#include "game/kit/TapToStart.h"
#include "game/minigames/shape_memory/ShapeMemory_UIManager.h"

namespace zv::shape_memory {

/// The rules: each round shows a fresh sequence one shape longer and for longer, the kinds must be pressed in its
/// order, a whole sequence scores a point and a wrong press ends the run.
class ShapeMemory_Controller : public Component {
 public:
  /// `shapesStayTime` is how long the first sequence shows; each round adds to it.
  ShapeMemory_Controller(ShapeMemory_UIManager& uiManager, kit::TapToStart& tapToStart, float shapesStayTime);

  /// Waits for the tap that starts the first round.
  void Initialize();
  void ShapeButtonPressed(int index);
  /// In play, keeps the last shape of every sequence in sight and no longer asks for it. After the end it does
  /// nothing: the continue comes with the tap that follows it.
  void JokerClicked(bool isEndOfGame);
  /// The tap after a continue: a new sequence of the same length, the score kept.
  void ContinueGame();
  /// A run from the beginning, on new shapes: the score back to 0 and a sequence of one.
  void RestartGame();

  const std::vector<int>& Sequence() const { return _numberToShow; }
  int AnswerIndex() const { return _currentAnswerIndex; }
  bool IsInputEnabled() const { return _buttonInputEnabled; }
  bool IsJokerUsed() const { return _jokerClicked; }

 private:
  void StartGame();
  void CreateNewShapeNumber();
  int LastPositionToPress() const;
  void TrueAnswerStep();
  void FinalTrueAnswer();
  void WrongAnswer();
  void ClickJoker();

  ShapeMemory_UIManager& _uiManager;
  kit::TapToStart& _tapToStart;
  float _shapesStayTime;
  int _score = 0;
  std::vector<int> _numberToShow;
  int _currentAnswerIndex = 0;
  /// Presses count only while the keys face the player after a sequence has shown: never before the first, while
  /// one shows, or between a round's end and the next sequence.
  bool _buttonInputEnabled = false;
  bool _jokerClicked = false;
};

}  // namespace zv::shape_memory
