#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "game/kit/FallAway.h"
#include "game/minigames/stacker_arcade/StackerArcade_CubeGroup.h"

namespace zv::stacker_arcade {

class StackerArcade_Controller;

/// The stack: it swings a group of cubes along the top, drops it on a tap, keeps the cubes that land on others and
/// lets the rest fall. It scrolls down a row at each landing from the seventh row on, so that play stays in one place.
class StackerArcade_StackBehaviour : public Component {
 public:
  /// The rows from which the stack scrolls.
  static constexpr int kScrollFrom = 7;
  /// Seconds per row of a drop.
  static constexpr float kTime = 0.075f;
  static constexpr float kScrollSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.2f;
  static constexpr int kFirstSize = 3;
  static constexpr int kLargestSize = 4;

  struct Layout {
    /// The local x of each swing column, left to right.
    std::vector<float> xPositions;
    /// The local y of each row, bottom first; rows are appended while the stack scrolls.
    std::vector<float> yPositions;
    /// The row pitch.
    float distance;
    /// Where a new group swings, on the stack's parent.
    float spawnY;
  };
  /// Builds a group of the given size under the parent, at its origin.
  using GroupTemplate = std::function<StackerArcade_CubeGroup&(GameObject& parent, int cubeAmount)>;

  Event<StackerArcade_CubeGroup&> Dropped;
  Event<StackerArcade_CubeGroup&, int /*height*/> Stacked;
  Event<GameObject& /*cube*/> CubeFell;
  Event<> Missed;

  /// `swing` is the animator whose clip calls Move once a column, at the pace of its float "Speed".
  StackerArcade_StackBehaviour(Layout layout, GroupTemplate groupTemplate, Animator& swing);

  /// Starts swinging a group. On a continue the grid, the height and the next size are kept.
  void Init(StackerArcade_Controller& controller, float speedUp, bool continueGame);
  void Tap();
  /// A group of the next size at a random end of the swing.
  void NewGroup();
  /// One column onwards, turning at the ends.
  void Move();
  /// Records where the group landed and drops the cubes with nothing under them; true when any cube stays.
  bool FillMatrix(StackerArcade_CubeGroup& lastCubeGroup);
  /// One cube more from the next group on, which replaces the one swinging now.
  void IncrementMaxSize();
  /// The grid to the log, top row first.
  void LogGrid() const;

  int Height() const { return _height; }
  int MaxSize() const { return _maxSize; }
  int Order() const { return _order; }
  bool IsMoving() const { return _isMoving; }
  bool IsMovingLeft() const { return _isMovingLeft; }
  /// The swing's pace, against its pace at the start.
  float Pace() const { return _animator.GetFloat("Speed"); }
  /// Swing columns and rows.
  int Columns() const { return static_cast<int>(_layout.xPositions.size()); }
  int Rows() const { return static_cast<int>(_layout.yPositions.size()); }
  /// 1 where a cube rests: grid column c lies under swing column c - 1.
  int Filled(int column, int row) const { return _isFilled.at(row).at(column); }
  const Ref<StackerArcade_CubeGroup>& CurrentGroup() const { return _currentCubeGroup; }
  const Layout& GetLayout() const { return _layout; }

 private:
  void DropTo(int row, float delay);
  void Land();
  void AfterLanding(bool stays);
  /// Moves the stack down a row, adds a row at the top and swings the next group.
  void ScrollAndGoOn();
  void AppendRow();
  void GoOn();
  /// The grid column of each cube, left to right.
  std::vector<int> ColumnsOf(const StackerArcade_CubeGroup& group) const;
  bool IsInGrid(int column) const { return column >= 0 && column < Columns() + 2; }
  kit::Fall FallOf(int size, int cube, const std::vector<int>& columns) const;

  Layout _layout;
  GroupTemplate _template;
  Animator& _animator;
  StackerArcade_Controller* _controller = nullptr;
  int _maxSize = kFirstSize;
  int _order = 0;
  bool _isMovingLeft = false;
  bool _isMoving = false;
  int _height = 0;
  float _speedUp = 0;
  /// By row, then grid column; as many rows as the stack has.
  std::vector<std::vector<int>> _isFilled;
  Ref<StackerArcade_CubeGroup> _lastCubeGroup;
  Ref<StackerArcade_CubeGroup> _currentCubeGroup;
};

}  // namespace zv::stacker_arcade
