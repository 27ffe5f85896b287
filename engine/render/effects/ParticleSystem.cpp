/*
 * Throws, moves and draws short-lived particles that are kept in world space. Emit makes them from
 * the settings, both for the burst on Play and for the steady flow. OnLateUpdate moves and ages
 * the living first, then removes the expired and adds new ones last, so a newborn of the flow
 * first moves in the next update. Draw gives each particle a transform of its own that faces the
 * viewer.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Batch.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

constexpr float kFlutterRate = 9;

float Pick(Range range) { return Random::Effects().Real(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
  _isEmitting = settings.rate > 0;
  _playTime = 0;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  const Quat rotation = Object().Rotation();
  const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
  for (int i = 0; i < count; ++i) {
    const Vec3 place{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Vec3 direction = rotation * PickDirection();
    _particles.push_back({.position = Object().TransformPoint(place * settings.area),
                          .velocity = direction * Pick(settings.speed),
                          .color = settings.colors.at(Random::Effects().Int(0, settings.colors.size())),
                          .size = Pick(settings.size),
                          .angle = spins ? Pick({0, 360}) : 0,
                          .spin = Pick(settings.spin),
                          .lifetime = Pick(settings.lifetime),
                          .age = 0});
  }
}

Vec3 ParticleSystem::PickDirection() const {
  const Vec3 axis = Normalized(settings.direction);
  if (!settings.spreadsIn3D) return AngleAxis(Pick({-settings.spread, settings.spread}), kForward) * axis;
  // Picking the cosine evenly, not the angle, covers the cap of the sphere evenly. A spread of 180
  // gives -1 to 1, the whole sphere.
  const float along = Pick({std::cos(settings.spread * kDegreesToRadians), 1});
  // An axis close to x is crossed with kUp, as the cross product of parallel vectors is zero and
  // has no direction.
  const Vec3 aside = Normalized(glm::cross(axis, std::abs(axis.x) < 0.9f ? kRight : kUp));
  return axis * along + AngleAxis(Pick({0, 360}), axis) * aside * std::sqrt(std::max(0.0f, 1 - along * along));
}

void ParticleSystem::OnEnable() {
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float step = settings.usesUnscaledTime ? std::min(Time::UnscaledDelta(), Time::kLongestStep) : Time::Delta();
  // The decay is the same at any frame rate: with a drag of 2, half a second keeps exp(-1), about
  // 37%, in however many steps.
  const float speedKept = std::exp(-settings.drag * step);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + settings.gravity * step) * speedKept;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
    particle.age += step;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_isEmitting) return;
  // At 30 a second and steps of 1/60, each frame adds half a particle, so one is thrown every
  // second frame.
  _owed += settings.rate * step;
  const int due = static_cast<int>(_owed);
  _owed -= due;
  Emit(due);
  _playTime += step;
  if (!settings.loops && _playTime >= settings.duration) Stop();
}

void ParticleSystem::Draw(Batch& batch) {
  const Mat4 own = batch.GetTransform();
  for (const Particle& particle : _particles) DrawParticle(batch, particle);
  batch.SetTransform(own);
}

void ParticleSystem::DrawParticle(Batch& batch, const Particle& particle) const {
  Mat4 transform = glm::mat4_cast(batch.GetView().facing * AngleAxis(particle.angle, kForward));
  transform[3] = Vec4(particle.position, 1);
  batch.SetTransform(transform);

  const float life = InverseLerp(0, particle.lifetime, particle.age);
  Vec2 size(particle.size * Lerp(1, settings.endScale, life));
  Brush brush{.color = particle.color};
  // With a fadeOut of 0.3 the fade starts at life 0.7, and at 0.85 half of the opacity is left.
  brush.color.a *= 1 - InverseLerp(1 - settings.fadeOut, 1, life);
  if (settings.sprite) {
    return batch.DrawSprite(settings.sprite, CenteredBounds(Vec2(0), settings.sprite.FitInside(size)), brush);
  }

  const bool isRound = settings.look == ParticleLook::Circle || settings.look == ParticleLook::Glow;
  brush.cornerRadius = size.x * (isRound ? 0.5f : 0.12f);
  if (!isRound) size.y /= 2;
  if (settings.look == ParticleLook::Glow) brush.softness = size.x;
  if (settings.look == ParticleLook::Confetti) {
    // Lifetimes differ, which keeps the pieces out of step.
    const float turn = std::cos((particle.age + particle.lifetime * 100) * kFlutterRate);
    // The width swings between a quarter and the whole, like a piece turning over; a negative
    // cosine shows its darker back.
    size.x *= 0.25f + 0.75f * std::abs(turn);
    if (turn < 0) brush.color = brush.color.Darker(0.18f);
  }
  batch.DrawShape(CenteredBounds(Vec2(0), size), brush);
}

}  // namespace zv
