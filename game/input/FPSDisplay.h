#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Immediate;

/// The frame time and rate, the picture's resolution, the resolution optimiser's running average and the build, on
/// the developer lines (DeveloperLines.h).
class FPSDisplay final : public Component {
 public:
  /// `buildNote` follows the version on the build line.
  explicit FPSDisplay(std::string buildNote) : _buildNote(std::move(buildNote)) {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void Draw(Immediate& gui) const;

  std::string _buildNote;
  std::string _testName;
  float _deltaTime = 0;  ///< Smoothed, in real seconds.
};

}  // namespace zv
