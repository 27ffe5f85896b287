#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "game/kit/LiveScore.h"

namespace zv::aim_jump {

class AimJump_Portal;

/// The jelly's body in play: it scores the platforms that it lands on, comes round through the sides, and falls out
/// at the bottom.
class AimJump_Character : public Component {
 public:
  /// Above the top of the highest platform reached, where the camera keeps the character.
  static constexpr float kCameraLead = 1.25f;
  static constexpr float kCameraTime = 0.5f;
  static constexpr float kEndDelay = 0.75f;
  /// From a platform's middle to where the character stands on it.
  static constexpr float kStandHeight = 0.5f;

  /// It fell out at the bottom, with no portal to catch it: once a run, whatever it touches on its way down.
  Event<> Fell;
  /// It landed on a platform higher than any before; the index counts from 1.
  Event<int /*score*/, GameObject& /*platform*/> Climbed;

  /// `camera` is the rig that carries the camera; `lastPos` is the height that it starts at.
  AimJump_Character(kit::LiveScore& score, GameObject& camera, Body3D& rb, float lastPos = -2.5f);

  void Init(std::vector<GameObject*> platforms) { _platforms = std::move(platforms); }
  /// Puts the character where it waits at the start, and comes back to with nothing scored.
  void SetStart(Vec3 start);
  Vec3 Start() const { return _start; }
  /// Above the highest platform reached, or the start when there is none.
  Vec3 GetLastPos() const;
  /// Into the portal, and out again above the highest platform reached.
  void JokerAnim(AimJump_Portal& portal);
  /// Back on the highest platform reached, with the score kept.
  void ContinueGame();

  int Score() const { return _score.Value(); }
  float LastPos() const { return _lastPos; }

  /// A fall goes into the portal, not out of the game.
  bool jokerActive = false;

 private:
  void OnTriggerEnter(Collider& other);
  void OnTriggerStay(Collider& other);
  void LandOn(GameObject& platform);
  void Wrap();

  kit::LiveScore& _score;
  GameObject& _camera;
  Body3D& _rb;
  float _lastPos;
  Vec3 _start{0, -1, 0};
  std::vector<GameObject*> _platforms;
  /// From the fall until a continue; the run ends a little after the fall.
  bool _hasFallen = false;
};

}  // namespace zv::aim_jump
