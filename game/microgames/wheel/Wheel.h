#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "game/microgames/wheel/Slice.h"

namespace zv::wheel {

inline constexpr int kSliceCount = 6;
inline constexpr float kSliceAngle = 360.0f / kSliceCount;
/// The turn of a wheel at which the middle of its first slice is under the pointer. The others follow clockwise.
inline constexpr float kBaseAngle = -30;

struct WheelParts {
  GameObject& wheelObject;  ///< What turns.
  GameObject& pointer;
  GameObject& particles;
  std::array<Slice*, kSliceCount> slices;
};

/// A prize wheel that grows in, spins to a random slice and shrinks away, all in real time.
class Wheel : public Component {
 public:
  using Action = std::function<void()>;

  /// The winning slice has paid and is back in its place.
  Event<> OnTurnComplete;

  /// It starts hidden.
  explicit Wheel(const WheelParts& parts);

  const std::array<Slice*, kSliceCount>& Slices() const { return _parts.slices; }
  void Initialize(Action action = {});
  void Deactivate(Action action);
  /// Ignored while it spins.
  void RotateWheel();

 protected:
  virtual void OnSpinStarted() {}
  /// How many slices past the first the spin ends.
  virtual int PickOffset() const;

 private:
  Tween ScaleTo(float scale, Ease ease);
  void TurnTo(float degrees);
  void Celebrate(Slice& winner);

  WheelParts _parts;
  Tween _scaleTween;
  float _lastRotZ = kBaseAngle;  ///< Where the last haptic tick was.
  int _lastPeg = 0;
  bool _rotateStarted = false;
};

/// The mega wheel. With an item on its main slice, which is its first, it always stops there.
class RewardedWheel : public Wheel {
 public:
  static constexpr const char* kShineClip = "Mega_Wheel_Gold_Shine";
  static constexpr const char* kShineSpeed = "Direction";

  RewardedWheel(const WheelParts& parts, MainSlice& mainSlice, Animator& animator)
      : Wheel(parts), _mainSlice(mainSlice), _animator(animator) {}

  void SetRewObject(const RewardedObjectSettings::Model& model);

 private:
  void OnSpinStarted() override;
  int PickOffset() const override { return _notPickedYet ? 0 : Wheel::PickOffset(); }

  MainSlice& _mainSlice;
  Animator& _animator;
  bool _notPickedYet = false;
};

}  // namespace zv::wheel
