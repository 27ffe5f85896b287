#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zv::finger_rodeo {

/// The circle that the finger must stay on. Held by the primary finger, it wanders off in random jerks: up and down
/// at first, then every way, and ever closer to its restless target. Lifting the finger, sliding off, or letting the
/// circle move away from under it fails. Any other finger is ignored.
class FingerRodeo_Circle : public Component, public PointerHandler {
 public:
  struct Settings {
    float verticalTutorialTime;  ///< Seconds of up-and-down wandering only.
    float startSpeed;            ///< The share of the way to the target covered per physics step.
    float speedIncreaseSpeed;    ///< Added to that share on every physics step of play.
    float yMin;
    float yMax;
  };

  /// The first press of the primary finger on the circle started play.
  Event<> Started;
  /// The hold was lost.
  Event<> Failed;

  FingerRodeo_Circle(const Camera& camera, Settings settings);

  /// Sets the x bounds a little inside the screen's edges, as the camera shows them.
  void SetupMaxMinX();
  /// Narrows the wander area for the rest of the run: the in-play help.
  void ShrinkArea();
  /// Puts the circle back where play began, slower, to be pressed again.
  void ResetGame();

  float StartSpeed() const { return _settings.startSpeed; }
  float XMax() const { return _xMax; }
  float YMin() const { return _settings.yMin; }
  float YMax() const { return _settings.yMax; }
  bool IsInitialized() const { return _initialized; }
  bool HasTutorialEnded() const { return _tutorialEnded; }
  Vec3 Target() const { return _targetTransform; }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPhysicsStep() override;

  void Initialize();
  void FailSequence();
  bool IsHolding() const { return _initialized && !_failed; }

  const Camera& _camera;
  Settings _settings;
  float _xMin = 0;
  float _xMax = 0;
  Vec3 _targetTransform{0};
  Vec3 _initialPosition{0};
  bool _initialized = false;
  bool _failed = false;
  bool _tutorialEnded = false;
};

}  // namespace zv::finger_rodeo
