#pragma once

#include <vector>

#include "game/kit/CameraRig.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/spinning_firework/SpinningFirework_Firework.h"

namespace zv::spinning_firework {

/// Builds a target under `parent` at a world position, unturned.
using TargetTemplate = SpinningFirework_RotatingTargets& (*)(GameObject& parent, Vec3 at);

/// The rules: each target reached scores, and brings the next one, higher, to one side, spinning faster; a rocket
/// that flies out of sight ends the run.
class SpinningFirework_GameplayManager : public Component {
 public:
  struct Settings {
    float startRotateSpeed;  ///< Turns a second of the newest target.
    float rotateSpeedIncreaseStepSize;
    float minDistanceBetweenRotatingObjects;
    float maxDistanceBetweenRotatingObjects;
    float xPositionMax;
    float cameraYOfsetFromBottomObject;
  };
  static constexpr float kScaleTarget = 0.35f;
  static constexpr float kJokerScaleTarget = 0.5f;
  static constexpr float kJokerXPositionMax = 1;
  static constexpr float kJokerGrowTime = 0.5f;
  static constexpr float kCameraTime = 1;
  static constexpr float kContinueSlowdown = 0.75f;

  struct Parts {
    SpinningFirework_Firework& firework;
    kit::LiveScore& score;
    SpinningFirework_RotatingTargets& currentRotater;  ///< The scene's first, which the rocket rests on.
    kit::CameraRig& cameraParent;
  };

  SpinningFirework_GameplayManager(const Parts& parts, TargetTemplate rotateObjectPrefab, Settings settings);

  void InitGameplay();
  /// In play, brings later targets nearer the middle and makes them larger. After the end, goes on from the target
  /// last reached, spinning slower.
  void JokerClicked(bool isEndOfGame);

  SpinningFirework_RotatingTargets& Current() const { return *_currentRotater; }
  SpinningFirework_RotatingTargets& Next() const { return *_nextRotater; }
  float StartRotateSpeed() const { return _settings.startRotateSpeed; }

 private:
  void CreateNewRotater(const SpinningFirework_RotatingTargets& collidedRotater);
  void IncreaseScore(SpinningFirework_RotatingTargets& collidedRotater);
  void FinishGameplay();
  void ResetGame();

  SpinningFirework_Firework& _firework;
  kit::LiveScore& _score;
  kit::CameraRig& _cameraParent;
  TargetTemplate _rotateObjectPrefab;
  Settings _settings;
  Ref<SpinningFirework_RotatingTargets> _currentRotater;
  Ref<SpinningFirework_RotatingTargets> _nextRotater;
  /// Targets left behind, which go once the camera has climbed away from them.
  std::vector<Ref<GameObject>> _passed;
  float _scaleTarget = kScaleTarget;
};

}  // namespace zv::spinning_firework
