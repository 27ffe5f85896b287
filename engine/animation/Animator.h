#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"

namespace zv {

/// Plays one of a few named clips at a time, while its object is active, and switches between them by triggers.
///
///     auto& animator = panel.Add<Animator>();
///     animator.AddClip("Open", 0.3f).Scale(panel, {{0, 0}, {0.3f, 1, Ease::OutBack}}).EventAt(0.3f, "Opened");
///     animator.SetTrigger("Open");
class Animator : public Component {
 public:
  Event<const std::string&> EventReached;

  AnimationClip& AddClip(std::string name, float seconds);
  const AnimationClip* FindClip(std::string_view name) const;
  /// The clip that plays whenever the animator begins to run. Without one it carries on where it stopped.
  Animator& SetDefaultClip(std::string name);
  /// Runs in real time, whatever the time scale.
  Animator& Unscaled();

  /// Starts the clip that the trigger leads to from the current one. A trigger that leads nowhere is dropped.
  void SetTrigger(std::string_view trigger);
  /// Starts a clip from its beginning, showing its first pose at once. An unknown name changes nothing.
  void Play(std::string_view name);
  /// The clip that is playing or holding its last pose, or null.
  const AnimationClip* CurrentClip() const { return _clip; }

  /// A parameter exists once it has been set; one that does not reads as 1.
  void SetFloat(std::string name, float value) { _floats[std::move(name)] = value; }
  bool HasFloat(std::string_view name) const { return _floats.contains(name); }
  float GetFloat(std::string_view name) const;
  void SetSpeed(float speed) { _speed = speed; }
  /// The animator's own speed times that of the current clip.
  float CurrentSpeed() const;

 private:
  friend class Application;
  static void StepAll();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _hasFreshClip = false; }
  void Step();

  std::list<AnimationClip> _clips;
  std::map<std::string, float, std::less<>> _floats;
  std::string _defaultClip;
  const AnimationClip* _clip = nullptr;
  float _time = 0;
  float _speed = 1;
  int _playCount = 0;
  bool _hasFreshClip = false;  // Play was called and the clip has not moved yet.
  bool _isHolding = false;
  bool _isUnscaled = false;
};

}  // namespace zv
