#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"
#include "game/input/InputEventHandler.h"

namespace zv::stack_move {

/// The character, its stack and the grounds. Cells are one unit wide, and the character and the stack move in whole
/// cells: while the finger is held, cubes stack up under the character; on release the stack walks right a cell a
/// step, leaving its bottom cube behind as a bridge tile, and the character takes one step more on its own.
class Stack_MoveCharacterController : public Component {
 public:
  /// Builds a piece of the scene under the parent, at its origin.
  using Template = std::function<GameObject&(GameObject& parent)>;

  struct Templates {
    Template stackCube;
    Template hintTile;
    /// A ground block one cell wide at scale 1.
    Template ground;
  };

  struct Settings {
    /// Seconds per stacked cube, at the start.
    float stackSpeed = 0.4f;
    /// Stacking never gets faster than this, however many blocks are reached.
    float fastestStackSpeed = 0.12f;
    /// Seconds per walking step.
    float moveToNextSpeed = 0.12f;
    /// At most this many less one cubes are stacked.
    float maxStackAmount = 9;
    /// Height of one cube.
    float stackSize = 1;
    /// The first cube's y is this plus two cubes; the character rests a cube and one unit above it.
    float groundHeight = -1.5f;
  };

  static constexpr int kMaxHintTiles = 14;
  /// Grounds and tiles this far behind the character are out of sight, and go.
  static constexpr float kBehindTheView = 9;

  Event<> Failed;
  Event<> Scored;
  /// A cube was stacked: the finger's rhythm, for the look to answer.
  Event<GameObject& /*cube*/> Stacked;
  /// A bottom cube was left as a bridge tile.
  Event<GameObject& /*tile*/> Bridged;

  Stack_MoveCharacterController(InputEventHandler& inputEventHandler, Templates templates, GameObject& groundParent,
                                GameObject& stackParent, Settings settings);

  void Initialize();
  void GenerateNewGround();
  void TapStarted(const PointerEvent&);
  void TapEnded(const PointerEvent&);
  void IncreaseStackLoop();
  void StartMoving();
  /// Whether x lies over the target block, a little beyond its end cells' centres included.
  bool IsOverGround(float positionX) const;
  void CheckIfScoredOrFailed();
  void CharacterScored();
  void CharacterFailed();
  void CreateNextHintTiles();
  void EnableHint();
  /// After a continue: on the end cell of a new block beyond the missed one, a little slower, with a new target.
  void ResetAfterHint();
  /// Removes the two input handlers.
  void Dispose();

  float StackSpeed() const { return _stackSpeed; }
  float CurrentStackAmount() const { return _currentStackAmount; }
  int StackedCubes() const { return static_cast<int>(_stackList.size()); }
  /// The target block's centre and cells.
  float TargetX() const { return _startXLocation; }
  int NextGroundSize() const { return _nextGroundSize; }
  int NextGroundDistance() const { return _nextGroundDistance; }
  bool IsHolding() const { return _isHolding; }
  bool IsMoving() const { return _isMoving; }
  bool IsHintEnabled() const { return _hintEnabled; }
  /// Released, with cubes stacked, until the pending wait ends and the walk begins.
  bool IsWaitingToWalk() const { return !_isHolding && !_isMoving && _currentStackAmount > 1; }
  /// The y at which the character stands on a block.
  float RestY() const { return _settings.groundHeight + _settings.stackSize + 1; }
  const GameObject& GroundParent() const { return _groundParent; }

 private:
  void ListenToTouches();
  void AddGround();
  void StepWithCube();
  void StepAlone();
  /// Takes the character out of the stack, and puts the empty stack back where the next begins.
  void LeaveTheStack();
  /// Grounds, bridge tiles and hint tiles well behind the character.
  void RemoveWhatIsBehind();
  void SetCharacterY(float y);

  InputEventHandler& _inputEventHandler;
  Templates _templates;
  GameObject& _groundParent;
  GameObject& _stackParent;
  Settings _settings;
  float _stackSpeed;
  std::vector<Ref<GameObject>> _stackList;
  float _currentStackAmount = 1;
  int _nextGroundSize = 1;
  int _nextGroundDistance = 0;
  bool _isHolding = false;
  bool _isMoving = false;
  bool _hintEnabled = false;
  float _startPitch = 1.6f;
  float _startXLocation = 0;
};

}  // namespace zv::stack_move
