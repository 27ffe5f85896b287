#pragma once

#include "engine/scene/GameObject.h"

namespace zv::laser_slice {

/// The laser: it sweeps from side to side above the bar and fires a beam down through it.
class LaserSlice_Slicer : public Component {
 public:
  static constexpr float kBeamSeconds = 0.3f;

  struct Settings {
    float speed;   ///< Units a second.
    float clampX;  ///< Half the sweep.
  };

  /// `beam` shows while it fires; sparks fly at `particlePosition`, which moves with it, into `effects`.
  LaserSlice_Slicer(Settings settings, GameObject& beam, GameObject& particlePosition, GameObject& effects);

  /// Sweeps from the left end, for ever. Any sweep before it ends first.
  void Init();
  void Pause() const;
  void Resume() const;
  void SliceAnimation();

  const Settings& GetSettings() const { return _settings; }

 private:
  Settings _settings;
  GameObject& _sliceAnimationObject;
  GameObject& _particlePosition;
  GameObject& _effects;
};

}  // namespace zv::laser_slice
