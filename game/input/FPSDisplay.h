#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class DeveloperLines;

/// The frame time and rate, the picture's resolution, the resolution optimiser's running average and the build, on
/// the developer lines.
class FPSDisplay final : public Component {
 public:
  /// `buildNote` follows the version on the build line.
  FPSDisplay(DeveloperLines& lines, std::string buildNote) : _lines(lines), _buildNote(std::move(buildNote)) {}

 private:
  void OnStart() override;
  void OnUpdate() override;

  DeveloperLines& _lines;
  std::string _buildNote;
  std::string _testName;
  float _deltaTime = 0;  ///< Smoothed, in real seconds.
};

}  // namespace zv
