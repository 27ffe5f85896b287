#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace zv {

/// The form of a collider, about its centre and before its object's scale. A 2D collider takes it as seen along z.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Cylinder, Points };

  static ColliderShape Box(Vec3 size) { return {Kind::Box, size}; }
  static ColliderShape Rectangle(Vec2 size) { return Box({size, 0}); }
  static ColliderShape Sphere(float radius) { return {Kind::Sphere, Vec3(2 * radius)}; }
  static ColliderShape Circle(float radius) { return Sphere(radius); }
  /// Upright; `height` includes both caps.
  static ColliderShape Capsule(float radius, float height) { return {Kind::Capsule, {2 * radius, height, 2 * radius}}; }
  /// Upright.
  static ColliderShape Cylinder(float radius, float height) {
    return {Kind::Cylinder, {2 * radius, height, 2 * radius}};
  }
  /// For 2D: any outline that does not cross itself, in either direction.
  static ColliderShape Polygon(const std::vector<Vec2>& outline);
  /// For 3D: the smallest convex solid around the points.
  static ColliderShape Hull(std::vector<Vec3> points) { return {Kind::Points, Vec3(0), std::move(points)}; }

  /// Round things stay round: they take the largest of the scales across them.
  ColliderShape Scaled(Vec3 scale) const;

  Kind kind = Kind::Box;
  Vec3 size{1};
  std::vector<Vec3> points;
};

}  // namespace zv
