/*
 * Runs stacking and walking as a chain of tweens and delayed calls, each starting the next. A
 * press starts IncreaseStackLoop, which adds cubes until the release or the limit and then hands
 * over to StartMoving; this lays one cube a step until none is left, and the character's last step
 * alone decides between CharacterScored and CharacterFailed. _startXLocation and _nextGroundSize
 * describe the target block, and GenerateNewGround replaces both, so whatever needs the old block
 * must be worked out before that call.
 */
#include "game/minigames/stack_move/Stack_MoveCharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::stack_move {
namespace {

constexpr float kCharacterSinksBy = 15;
constexpr float kSinkSeconds = 1;
constexpr float kSpeedUpPerBlock = 0.9f;
constexpr float kSlowDownPerContinue = 1.25f;

}  // namespace

Stack_MoveCharacterController::Stack_MoveCharacterController(InputEventHandler& inputEventHandler, Templates templates,
                                                             GameObject& groundParent, GameObject& stackParent,
                                                             Settings settings)
    : _inputEventHandler(inputEventHandler),
      _templates(std::move(templates)),
      _groundParent(groundParent),
      _stackParent(stackParent),
      _settings(settings),
      _stackSpeed(settings.stackSpeed) {}

void Stack_MoveCharacterController::Initialize() {
  _startXLocation = Object().LocalPosition().x;
  ListenToTouches();
  GenerateNewGround();
}

void Stack_MoveCharacterController::ListenToTouches() {
  // Removing first keeps each handler registered once, however often this runs.
  Dispose();
  _inputEventHandler.PointerDowned.Add(this, &Stack_MoveCharacterController::TapStarted);
  _inputEventHandler.PointerUpped.Add(this, &Stack_MoveCharacterController::TapEnded);
}

void Stack_MoveCharacterController::Dispose() {
  _inputEventHandler.PointerDowned.Remove(this, &Stack_MoveCharacterController::TapStarted);
  _inputEventHandler.PointerUpped.Remove(this, &Stack_MoveCharacterController::TapEnded);
}

// From a one-cell block at 0, a new size of 3 and a distance of 2 put the centre at 0 + 1 + 2 + 2
// = 5. The block then fills cells 4 to 6 and leaves cells 1 to 3 open, one more than the distance.
// The old size has to be used before it is overwritten.
void Stack_MoveCharacterController::GenerateNewGround() {
  SoundManager::InitializeComboPitch(0.8f, 0.1f, 1.6f, 5);
  // From the centre of the block under the character to the first cell after it, then to the new block's centre.
  _startXLocation += (_nextGroundSize + 1) * 0.5f;
  _nextGroundSize = Random::Int(2, 4);
  _nextGroundDistance = Random::Int(2, 4);
  _startXLocation += (_nextGroundSize + 1) * 0.5f + _nextGroundDistance;
  AddGround();
  RemoveWhatIsBehind();
  if (_hintEnabled) CreateNextHintTiles();
}

void Stack_MoveCharacterController::AddGround() {
  GameObject& ground = _templates.ground(_groundParent);
  const Vec3 at = ground.LocalPosition();
  ground.SetLocalPosition({_startXLocation, at.y, 0});
  const Vec3 scale = ground.LocalScale();
  ground.SetLocalScale({static_cast<float>(_nextGroundSize), scale.y, scale.z});
}

void Stack_MoveCharacterController::RemoveWhatIsBehind() {
  const float behind = Object().LocalPosition().x - kBehindTheView;
  // A copy, since each removal takes a child out of the list.
  const std::vector<GameObject*> pieces = _groundParent.Children();
  for (GameObject* piece : pieces) {
    // A ground's x is its centre, and it reaches half its width further.
    if (piece->LocalPosition().x + piece->LocalScale().x / 2 < behind) piece->Destroy();
  }
}

void Stack_MoveCharacterController::TapStarted(const PointerEvent&) {
  // Between a release and the walk, the stack's last wait is still pending: a press then would add to a stack already
  // let go and run a second stacking loop beside it.
  if (_isMoving || _isHolding || IsWaitingToWalk()) return;
  _isHolding = true;
  IncreaseStackLoop();
}

void Stack_MoveCharacterController::TapEnded(const PointerEvent&) {
  if (!_isMoving) _isHolding = false;
}

// The count starts at 1 with no cube stacked, so a limit of 9 allows eight cubes. A release while
// stacking only clears _isHolding; the pending delayed call then finds it false and begins the
// walk, up to _stackSpeed seconds later.
void Stack_MoveCharacterController::IncreaseStackLoop() {
  if (_isHolding && _currentStackAmount < _settings.maxStackAmount) {
    _currentStackAmount += 1;
    const Vec3 at = Object().LocalPosition();
    SetCharacterY(_settings.groundHeight + _settings.stackSize * _currentStackAmount + 1);
    GameObject& cube = _templates.stackCube(_stackParent);
    cube.SetLocalPosition({at.x, _settings.groundHeight + _settings.stackSize * _currentStackAmount, at.z});
    _stackList.emplace_back(cube);
    VibrationManager::TransientVibration(0.45f, 0.5f);
    SoundManager::PlayOneShotComboSound(SoundTypes::StackMove_Stack);
    Stacked.Raise(cube);
    Tween::DelayedCall(Object(), _stackSpeed, [this] { IncreaseStackLoop(); });
    return;
  }
  if (_isMoving) return;
  _isMoving = true;
  _startPitch = 1.6f;
  StartMoving();
}

// Runs once for each cube and once more for the step alone, so three cubes play at pitches 1.6,
// 1.5, 1.4 and 1.3.
void Stack_MoveCharacterController::StartMoving() {
  SoundManager::PlayOneShot(SoundTypes::StackMove_Stack, {.pitch = _startPitch});
  _startPitch -= 0.1f;
  if (_stackList.empty()) return StepAlone();
  StepWithCube();
}

// The character rides as a child of the stack. After each cell to the right the stack sinks by one
// cube: by default the first cube goes from y 0.5 to -0.5, and the second, one higher, gets there
// after two sinks. Only then does the bottom cube move to the grounds, where it stays while the
// stack goes on.
void Stack_MoveCharacterController::StepWithCube() {
  Object().SetParent(_stackParent);
  const float step = _settings.stackSize;
  Tween::MoveLocalX(_stackParent, _stackParent.LocalPosition().x + 1, _settings.moveToNextSpeed)
      .OnComplete([this, step] {
        GameObject& bottom = *_stackList.front();
        // A cube that lands on the block itself would sink into it.
        if (IsOverGround(bottom.Position().x - _groundParent.Position().x)) bottom.SetActive(false);
        Tween::MoveLocalY(_stackParent, _stackParent.LocalPosition().y - step, _settings.moveToNextSpeed)
            .OnComplete([this] {
              GameObject& tile = *_stackList.front();
              tile.SetParent(_groundParent);
              _stackList.erase(_stackList.begin());
              if (tile.IsActive()) Bridged.Raise(tile);
              StartMoving();
            });
      });
}

void Stack_MoveCharacterController::StepAlone() {
  // Leaving the stack comes first, because the step's target is read from the local x, which must
  // already be in the space of the stack's parent.
  LeaveTheStack();
  Tween::MoveLocalX(Object(), Object().LocalPosition().x + 1, _settings.moveToNextSpeed).OnComplete([this] {
    CheckIfScoredOrFailed();
  });
}

void Stack_MoveCharacterController::LeaveTheStack() {
  if (Object().Parent() == &_stackParent) Object().SetParent(*_stackParent.Parent());
  _stackParent.SetLocalPosition(Vec3(0));
}

// For 3 cells centred at 5 the limit is 1.1, so 4, 5 and 6 count while 3 and 7 do not. Each cube
// carries the character one cell and the last step adds another, so from 0 it takes three to five
// cubes to reach this block.
bool Stack_MoveCharacterController::IsOverGround(float positionX) const {
  return std::abs(positionX - _startXLocation) < (_nextGroundSize - 1) * 0.5f + 0.1f;
}

void Stack_MoveCharacterController::CheckIfScoredOrFailed() {
  if (IsOverGround(Object().LocalPosition().x)) return CharacterScored();
  CharacterFailed();
}

void Stack_MoveCharacterController::CharacterScored() {
  // Worked out before GenerateNewGround moves _startXLocation on to the next block.
  const float endCell = _startXLocation + (_nextGroundSize - 1) * 0.5f;
  Tween::MoveLocalX(Object(), endCell, _settings.moveToNextSpeed).OnComplete([this] { _isMoving = false; });
  // Left above 1, the count would make IsWaitingToWalk true once the slide ends, and TapStarted
  // would refuse every press.
  _currentStackAmount = 1;
  _stackSpeed = std::max(_stackSpeed * kSpeedUpPerBlock, _settings.fastestStackSpeed);
  GenerateNewGround();
  Scored.Raise();
}

void Stack_MoveCharacterController::CharacterFailed() {
  Failed.Raise();
  Dispose();
  Tween::MoveLocalY(Object(), _settings.groundHeight - kCharacterSinksBy, kSinkSeconds).SetEase(Ease::InQuad);
}

// One tile for each cell up to the target's first: from 0 to a block filling cells 4 to 6, the
// tiles stand at 1, 2 and 3.
void Stack_MoveCharacterController::CreateNextHintTiles() {
  const float x = Object().LocalPosition().x;
  for (int cell = 1; cell <= kMaxHintTiles && !IsOverGround(x + cell); ++cell) {
    GameObject& tile = _templates.hintTile(_groundParent);
    const Vec3 at = tile.LocalPosition();
    tile.SetLocalPosition({x + cell, at.y, at.z});
  }
}

void Stack_MoveCharacterController::EnableHint() {
  if (_hintEnabled) return;
  _hintEnabled = true;
  // While the stack walks, the tiles come with the next block.
  if (!_isMoving) CreateNextHintTiles();
}

void Stack_MoveCharacterController::ResetAfterHint() {
  // Ends the sinking, which would otherwise go on pulling the character down from its new place.
  Tween::Cancel(Object());
  LeaveTheStack();
  // The first call makes the block to stand on, the last one the new target. The character is
  // moved between them, since the clean-up and the hint tiles are measured from where it stands.
  GenerateNewGround();
  _isHolding = false;
  _isMoving = false;
  _currentStackAmount = 1;
  for (const Ref<GameObject>& cube : _stackList) {
    if (cube) cube->Destroy();
  }
  _stackList.clear();
  const Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({_startXLocation + (_nextGroundSize - 1) * 0.5f, RestY(), at.z});
  _stackSpeed *= kSlowDownPerContinue;
  // The next target is measured from the centre of the block, as after a scored block, so that it lies on the grid.
  ListenToTouches();
  GenerateNewGround();
}

void Stack_MoveCharacterController::SetCharacterY(float y) {
  const Vec3 at = Object().LocalPosition();
  Object().SetLocalPosition({at.x, y, at.z});
}

}  // namespace zv::stack_move
