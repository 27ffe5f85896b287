#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// The world is left-handed: x right, y up, z away from an unrotated camera. Angles are in degrees.
namespace zv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// From `a` to `b` as `t` goes from 0 to 1, and no further.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// The normalised linear blend, the short way round.
Quat Lerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// The vector at length 1, or zero when it has no direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The unit vector at `degrees` anticlockwise from the x axis.
Vec2 UnitVector(float degrees);
/// The angle between two vectors, 0 to 180; 0 when either has no direction.
float Angle(Vec3 from, Vec3 to);
/// Angle, negative when the turn from `from` to `to` goes against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns z to `forward`, keeping y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// An upright rectangle.
struct Bounds2D {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Bounds2D&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace zv
