#include "game/minigames/laser_slice/LaserSlice_Slicer.h"

#include "engine/animation/Tween.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Effects.h"

namespace zv::laser_slice {

LaserSlice_Slicer::LaserSlice_Slicer(Settings settings, GameObject& beam, GameObject& particlePosition,
                                     GameObject& effects)
    : _settings(settings), _sliceAnimationObject(beam), _particlePosition(particlePosition), _effects(effects) {
  _sliceAnimationObject.SetActive(false);
}

void LaserSlice_Slicer::Init() {
  // A sweep that was only paused would otherwise run beside the new one once resumed.
  Tween::Cancel(Object());
  Object().SetLocalX(-_settings.clampX);
  Tween::MoveLocalX(Object(), _settings.clampX, 2 * _settings.clampX / _settings.speed).PingPong();
}

void LaserSlice_Slicer::Pause() const { Tween::Pause(Object()); }

void LaserSlice_Slicer::Resume() const { Tween::Resume(Object()); }

void LaserSlice_Slicer::SliceAnimation() {
  _sliceAnimationObject.SetActive(true);
  kit::Burst(_effects, _effects.InverseTransformPoint(_particlePosition.Position()), kAmber, 0.35f, 16);
  SoundManager::PlayOneShot(SoundTypes::LaserSlice_Laser);
  // Bound to the beam, since the laser's own tweens are paused while it fires.
  GameObject& beam = _sliceAnimationObject;
  Tween::Cancel(beam);
  Tween::DelayedCall(beam, kBeamSeconds, [&beam] { beam.SetActive(false); });
}

}  // namespace zv::laser_slice
