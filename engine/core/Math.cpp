#include "engine/core/Math.h"

namespace zv {
namespace {

constexpr float kTinyLength = 1e-5f;

/// An angle in [0, 360), with rounding noise just below a full turn read as none.
float ReadableAngle(float radians) {
  const float degrees = Repeat(radians * kRadiansToDegrees, 360);
  return degrees > 359.999f ? 0 : degrees;
}

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - Clamp01(t)) + b * Clamp01(t));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vec3(0);
}

Vec2 UnitVector(float degrees) {
  return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

float Angle(Vec3 from, Vec3 to) {
  if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
  // Unlike the arc cosine, this stays exact for the tiny angles of a slow finger.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  if (cosX < 1e-4f) return {ReadableAngle(x), ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {ReadableAngle(x), ReadableAngle(std::atan2(m[2][0], m[2][2])), ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDegreesToRadians, Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? -kForward : kUp));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace zv
