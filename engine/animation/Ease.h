#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace zv {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// The eased progress for `t` from 0 to 1. It starts at 0 and ends at 1, and may overshoot in between.
float Evaluate(Ease ease, float t);

/// A smooth line through keys, given in order of time, that never overshoots them and is level beyond its ends.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> _keys;
};

}  // namespace zv
