#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// Keyed properties and events over a fixed length of time. Made by Animator::AddClip; the setters chain.
class AnimationClip {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  ///< Of the way to this key.
  };
  using Keys = std::vector<Key>;

  AnimationClip(std::string name, float seconds) : _name(std::move(name)), _length(seconds) {}

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }

  /// Any number of `target`; the track rests once the target is gone. Keys are in order of time.
  AnimationClip& Value(GameObject& target, Keys keys, std::function<void(float)> apply);
  AnimationClip& Scale(GameObject& target, Keys keys);
  AnimationClip& LocalX(GameObject& target, Keys keys);
  AnimationClip& LocalY(GameObject& target, Keys keys);
  /// Degrees about the z axis.
  AnimationClip& Turn(GameObject& target, Keys keys);
  AnimationClip& Opacity(GameObject& target, Keys keys);

  /// Raises the animator's EventReached with `name` when the clip passes `time`.
  AnimationClip& EventAt(float time, std::string name);
  AnimationClip& CallAt(float time, std::function<void()> call);

  AnimationClip& Loop();
  /// The clip that follows this one by itself.
  AnimationClip& Then(std::string next);
  /// Lets `trigger` start this clip, from any clip or only from `from`. A trigger named as the clip always does.
  AnimationClip& On(std::string trigger, std::string from = "");
  /// Multiplies the clip's speed by a float parameter of the animator.
  AnimationClip& SpeedFrom(std::string parameter);

 private:
  friend class Animator;

  struct Track {
    Ref<GameObject> target;
    Keys keys;
    std::function<void(float)> apply;
  };
  struct Cue {
    float time;
    std::string eventName;
    std::function<void()> call;
  };
  struct Entry {
    std::string trigger;
    std::string from;
  };

  void Sample(float time) const;
  bool IsStartedBy(std::string_view trigger, std::string_view currentClip) const;

  std::string _name;
  float _length;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
  std::vector<Entry> _entries;
  std::string _next;
  std::string _speedParameter;
};

}  // namespace zv
