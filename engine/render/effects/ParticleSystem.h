#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zv {

/// Each particle gets its own value between the two. One number means exactly that.
struct Range {
  constexpr Range(float value) : min(value), max(value) {}
  constexpr Range(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

enum class ParticleLook {
  Circle,
  Glow,       ///< A circle with a soft edge: smoke, steam, light.
  Rectangle,  ///< Half as wide as it is long.
  Confetti,   ///< A rectangle that flutters.
};

/// Lengths are in world units, which under a canvas are screen units; times are in seconds and angles in degrees.
struct ParticleSettings {
  int burst = 0;       ///< Particles at once, on Play.
  float rate = 0;      ///< Particles a second after that,
  float duration = 1;  ///< for this long,
  bool loops = false;  ///< or until Stop.
  bool playsOnEnable = false;
  bool usesUnscaledTime = false;

  Vec3 area{0};              ///< The size of the box about the object in which particles are born.
  Vec3 direction = kUp;      ///< In the object's space.
  float spread = 180;        ///< How far from `direction` they may fly; 180 is all round.
  bool spreadsIn3D = false;  ///< In a cone, in place of a fan in the object's xy plane.

  Range lifetime = 1;
  Range speed = 1;
  Range size = 0.2f;
  Range spin = 0;  ///< Degrees a second. Particles that spin start at any angle.
  Vec3 gravity{0};
  float drag = 0;  ///< The rate at which speed decays.

  std::vector<Color> colors{kWhite};  ///< Each particle picks one.
  ParticleLook look = ParticleLook::Circle;
  Sprite sprite;         ///< Drawn in place of the look.
  float endScale = 1;    ///< The size at the end of life: 0 shrinks away, above 1 swells.
  float fadeOut = 0.3f;  ///< The share of its life over which a particle fades at the end.
};

/// Throws particles from its object. They face the viewer and, once born, do not follow the object.
///
///     splash.Add<ParticleSystem>(ParticleSettings{.burst = 12, .spread = 60, .speed = {2, 4}, .endScale = 0}).Play();
class ParticleSystem : public ChainedRenderer<ParticleSystem> {
 public:
  explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

  /// Throws the burst and starts the flow. Particles already under way go on.
  void Play();
  /// Ends the flow, and lets the particles live out their time.
  void Stop() { _isEmitting = false; }
  void Emit(int count);
  void Clear() { _particles.clear(); }
  /// Emitting, or with particles left.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  size_t ParticleCount() const { return _particles.size(); }

  void Draw(Batch& batch) override;

  ParticleSettings settings;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age;
  };

  Vec3 PickDirection() const;
  void DrawParticle(Batch& batch, const Particle& particle) const;

  std::vector<Particle> _particles;
  float _playTime = 0;
  float _owed = 0;  ///< The fraction of a particle that the flow has not yet thrown.
  bool _isEmitting = false;
};

}  // namespace zv
