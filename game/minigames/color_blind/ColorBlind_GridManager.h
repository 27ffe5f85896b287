#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/ui/Layouts.h"
#include "game/minigames/color_blind/ColorBlind_SquareBehaviour.h"

namespace zv::color_blind {

/// The square grid: its size, its colours and the odd square, and the flip to the next grid after a right answer.
class ColorBlind_GridManager : public Component {
 public:
  struct Settings {
    int currentGridSize = 2;              ///< Squares per row and column at the start.
    int maxGridSize = 5;                  ///< The largest grid.
    int gridSizeIncreaseStep = 4;         ///< Right answers per growth of the grid.
    float minimumDifferenceLevel = 0.2f;  ///< The smallest lead of the odd square's saturation.
    float maximumDifferenceLevel = 1;     ///< The largest.
    float diffucultyIncrease = 0.15f;     ///< Difficulty added at each right answer.
    float hardestLevelIndex = 4;          ///< The difficulty at which the lead reaches its floor.
  };

  Event<> CorrectAnswerSelected;
  Event<> FalseAnswerSelected;

  /// `layout` arranges the squares in a board `side` units across.
  ColorBlind_GridManager(Grid& layout, float side, Settings settings)
      : _gridLayout(layout), _side(side), _settings(settings), _currentGridSize(settings.currentGridSize) {}

  /// A grid of the current size in fresh colours, turned into view; `bgColor` is what lies behind it.
  void Initialize(Color bgColor);
  /// Clears the grid for a fresh one, and eases the difficulty.
  void Reset();
  /// Ends the answers, and makes the odd square beat.
  void HighlightWrongOne();

  const std::vector<ColorBlind_SquareBehaviour*>& Squares() const { return _squareArr; }
  int OddIndex() const { return _currentFalseSquareIndex; }
  int GridSize() const { return _currentGridSize; }
  /// The odd square's lead in saturation, as the difficulty asks for it.
  float Difference() const;

 private:
  void UpdateGridSize();
  void UpdateGridColor();
  void OnButtonSelected(int index);
  void TrueOptionSelected();
  void NextGrid();
  void RotateSquares(Vec3 euler, Ease ease);
  Color NewTrueColor() const;
  Color NewFalseColor(Color trueColor) const;

  Grid& _gridLayout;
  float _side;
  Settings _settings;
  std::vector<ColorBlind_SquareBehaviour*> _squareArr;
  int _currentGridSize;
  int _gridSizeChangeTick = 0;  ///< Right answers left until the grid grows.
  bool _gameEnded = false;
  /// From a right answer until the next grid has its colours: a second tap is not judged against the old one.
  bool _isTurning = false;
  int _currentFalseSquareIndex = 0;
  float _currentDiffucultyLevel = 1;
  Color _bgColor;
};

}  // namespace zv::color_blind
