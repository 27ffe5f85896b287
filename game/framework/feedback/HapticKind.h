#pragma once

namespace zv {

/// The patterns that VibrationManager can play.
enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

}  // namespace zv
