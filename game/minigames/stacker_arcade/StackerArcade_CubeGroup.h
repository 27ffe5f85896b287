#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"

namespace zv::stacker_arcade {

/// A row of one to four cubes that swings and drops as one. Each cube is a kinematic body until it falls.
class StackerArcade_CubeGroup : public Component {
 public:
  /// The animator's trigger that settles a group which has landed.
  static constexpr const char* kFade = "Fade";

  StackerArcade_CubeGroup(int cubeAmount, std::vector<Body3D*> cubes, Animator& animator)
      : Cubes(std::move(cubes)), GroupAnimator(animator), _cubeAmount(cubeAmount) {}

  int CubeAmount() const { return _cubeAmount; }

  /// Left to right.
  std::vector<Body3D*> Cubes;
  Animator& GroupAnimator;

 private:
  int _cubeAmount;
};

}  // namespace zv::stacker_arcade
