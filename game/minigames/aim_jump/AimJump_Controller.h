#pragma once

#include "engine/animation/Ease.h"
#include "engine/render/flat/LineRenderer.h"
#include "game/minigames/aim_jump/AimJump_Character.h"
#include "game/minigames/aim_jump/AimJump_Eye.h"
#include "game/minigames/aim_jump/AimJump_InputHandler.h"
#include "game/minigames/aim_jump/AimJump_JellyMesh.h"
#include "game/minigames/aim_jump/AimJump_PlatformSpawner.h"
#include "game/minigames/aim_jump/AimJump_Portal.h"

namespace zv::aim_jump {

/// The rules of the slingshot: while the character rests, a drag pulls the aiming line out, and the lift launches the
/// character along it.
class AimJump_Controller : public Component {
 public:
  /// Faster than this, the character is in flight and the line does not follow the finger.
  static constexpr float kRestSpeed = 0.5f;
  static constexpr float kMaxLineLength = 3;
  /// How far one drag event moves the line's end, across and up or down.
  static constexpr Vec2 kPullPerDrag{1.0f / 30, 1.0f / 15};
  static constexpr float kLaunchStrength = 5;
  static constexpr float kSnapBackTime = 0.5f;
  /// The line's distance in front of the play plane.
  static constexpr float kLineDepth = -1;

  struct Parts {
    AimJump_InputHandler& inputHandler;
    AimJump_PlatformSpawner& platformSpawner;
    AimJump_Eye& eyeController;
    AimJump_JellyMesh& jellyMesh;
    AimJump_Character& characterScript;
    Body3D& characterRb;
    AimJump_Portal& joker;  ///< Hidden until the help is taken.
    LineRenderer& lineRenderer;
  };

  /// The character launched, with this impulse.
  Event<Vec3> Launched;

  AimJump_Controller(const Parts& parts, Curve curve);

  void Init();
  void StartGame(const PointerEvent& event, Vec3 pos);
  void Select(const PointerEvent& event, Vec3 pos);
  void Drag(const PointerEvent& event, Vec3 pos);
  /// Moves the line's end there, or as far towards it as the line's length allows.
  void UpdateSecondPosOfLine(Vec3 target);
  void Release(const PointerEvent& event);
  void EndLevel();
  /// In play, opens the portal that catches the next fall. After the end, goes on from the highest platform reached.
  void JokerClicked(bool isEndOfGame);

 private:
  /// Listens to the finger: the first touch starts the game.
  void InstantiatePlatforms();
  bool IsFlying() const { return glm::length(_characterRb.Velocity()) > kRestSpeed; }
  Vec3 LinePoint(size_t index) const { return {_lineRenderer.Points()[index], kLineDepth}; }
  void SetLinePoint(size_t index, Vec3 point) { _lineRenderer.SetPoint(index, point); }

  AimJump_InputHandler& _inputHandler;
  AimJump_PlatformSpawner& _platformSpawner;
  AimJump_Eye& _eyeController;
  AimJump_JellyMesh& _jellyMesh;
  AimJump_Character& _characterScript;
  Body3D& _characterRb;
  GameObject& _character;
  Ref<AimJump_Portal> _joker;
  LineRenderer& _lineRenderer;
  Curve _curve;
};

}  // namespace zv::aim_jump
