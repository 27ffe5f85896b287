/*
 * Links the finger to the aiming line and the line to the launch. Select folds both ends of the
 * line onto the character, Drag moves the second end, and Release turns the vector between them
 * into an impulse. The line's two points are the only record of the pull, so whatever moves them
 * changes the next launch. A fall takes the handlers off, and a continue puts them back.
 */
#include "game/minigames/aim_jump/AimJump_Controller.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::aim_jump {
namespace {

constexpr float kMinJumpPitch = 0.8f;
constexpr float kMaxJumpPitch = 1.5f;
constexpr float kSpringVolume = 0.3f;

}  // namespace

AimJump_Controller::AimJump_Controller(const Parts& parts, Curve curve)
    : _inputHandler(parts.inputHandler),
      _platformSpawner(parts.platformSpawner),
      _eyeController(parts.eyeController),
      _jellyMesh(parts.jellyMesh),
      _characterScript(parts.characterScript),
      _characterRb(parts.characterRb),
      _character(parts.characterScript.Object()),
      _joker(&parts.joker),
      _lineRenderer(parts.lineRenderer),
      _curve(std::move(curve)) {
  // Two points from the outset, because the handlers read and write indices 0 and 1 without adding
  // any.
  _lineRenderer.SetPoints({Vec2(0), Vec2(0)});
  _characterScript.Fell.Add(this, &AimJump_Controller::EndLevel);
}

void AimJump_Controller::Init() {
  // The spawner's order, lowest first, is what makes a platform's index its score.
  _characterScript.Init(_platformSpawner.Init());
  InstantiatePlatforms();
}

// Also runs on a continue, after EndLevel has removed the handlers. StartGame is added again as
// well, since the next touch has to switch the wobble back on.
void AimJump_Controller::InstantiatePlatforms() {
  _inputHandler.OnSelect.Add(this, &AimJump_Controller::StartGame);
  _inputHandler.OnSelect.Add(this, &AimJump_Controller::Select);
  _inputHandler.OnRelease.Add(this, &AimJump_Controller::Release);
  _inputHandler.OnDrag.Add(this, &AimJump_Controller::Drag);
}

// Works once for each time it is added, as it removes itself on the first touch.
void AimJump_Controller::StartGame(const PointerEvent& /*event*/, Vec3 /*pos*/) {
  _inputHandler.OnSelect.Remove(this, &AimJump_Controller::StartGame);
  _jellyMesh.SetEnabled(true);
}

void AimJump_Controller::Select(const PointerEvent& /*event*/, Vec3 /*pos*/) {
  if (IsFlying()) return;
  VibrationManager::Vibrate(HapticKind::Selection);
  // A new pull takes over from the last one's snap back.
  Tween::Cancel(_lineRenderer.Object());
  // With both ends on the character, a lift without a drag gives a zero impulse.
  const Vec3 at{Vec2(_character.LocalPosition()), kLineDepth};
  SetLinePoint(0, at);
  SetLinePoint(1, at);
}

void AimJump_Controller::Drag(const PointerEvent& event, Vec3 pos) {
  _eyeController.SetEyePos(pos);
  if (IsFlying() || event.delta == Vec2(0)) return;
  // Only the direction of the drag counts, not its length: a delta of (3, 4) becomes (0.6, 0.8)
  // and shifts the end by (-0.02, -0.053). The zero delta is turned away above because it cannot
  // be normalized.
  const Vec2 d = glm::normalize(event.delta);
  const Vec3 end = LinePoint(1);
  UpdateSecondPosOfLine({end.x - d.x * kPullPerDrag.x, end.y - d.y * kPullPerDrag.y, kLineDepth});
}

void AimJump_Controller::UpdateSecondPosOfLine(Vec3 target) {
  const Vec3 start = LinePoint(0);
  const Vec3 pull = target - start;
  // A pull of (0, 6) is cut to (0, 3). A zero pull takes the first branch and so never reaches
  // normalize.
  SetLinePoint(1, glm::length(pull) < kMaxLineLength ? target : start + kMaxLineLength * glm::normalize(pull));
}

void AimJump_Controller::Release(const PointerEvent& /*event*/) {
  VibrationManager::Vibrate(HapticKind::RigidImpact);
  const SoundTypes jump = Random::Effects().Value() < 0.5f ? SoundTypes::AimJump_Jump : SoundTypes::AimJump_Jump2;
  SoundManager::PlayOneShotWithRandomPitch(jump, kMinJumpPitch, kMaxJumpPitch);
  SoundManager::PlayOneShot(SoundTypes::AimJump_Tramboline, {.volume = kSpringVolume});
  const Vec3 start = LinePoint(0);
  const Vec3 end = LinePoint(1);
  // Both points share one depth, so the impulse has no z part. A full line of 3 gives a strength
  // of 15.
  const Vec3 impulse = (end - start) * kLaunchStrength;
  _characterRb.AddImpulse(impulse);
  Launched.Raise(impulse);
  Tween::Cancel(_lineRenderer.Object());
  // Start and end were copied beforehand, so moving the line's end here does not alter the launch.
  Tween::Value(_lineRenderer.Object(), end, start, kSnapBackTime, [this](Vec3 point) {
    SetLinePoint(1, point);
  }).SetEase(_curve);
}

void AimJump_Controller::EndLevel() {
  SoundManager::PlayOneShot(SoundTypes::AimJump_Boink);
  _jellyMesh.SetEnabled(false);
  // From here on the finger can neither pull nor launch during the delay before the run finishes.
  _inputHandler.OnSelect.Remove(this, &AimJump_Controller::Select);
  _inputHandler.OnRelease.Remove(this, &AimJump_Controller::Release);
  _inputHandler.OnDrag.Remove(this, &AimJump_Controller::Drag);
}

void AimJump_Controller::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) {
    _characterScript.ContinueGame();
    return InstantiatePlatforms();
  }
  // Leaves before jokerActive is set: with no portal to catch the character, a fall would be
  // ignored and the run would not end.
  if (!_joker) return;
  _characterScript.jokerActive = true;
  _joker->Object().SetActive(true);
}

}  // namespace zv::aim_jump
