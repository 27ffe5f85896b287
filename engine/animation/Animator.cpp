/*
 * Advances the running animators by one step at each StepAll. A step moves the time on, samples
 * the pose, fires the cues it passed and, at the clip's end, holds or goes on to the following
 * clip. A change of clip goes through Play, which resets the time and raises _playCount.
 */
#include "engine/animation/Animator.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zv {
namespace {

constexpr float kTimeTolerance = 1e-5f;

AppLocal<std::vector<Ref<Animator>>> animators;

}  // namespace

AnimationClip& Animator::AddClip(std::string name, float seconds) {
  // A list never moves its elements, so _clip and the references returned here stay valid as clips
  // are added.
  return _clips.emplace_back(std::move(name), seconds);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : _clips) {
    if (clip.Name() == name) return &clip;
  }
  return nullptr;
}

Animator& Animator::SetDefaultClip(std::string name) {
  _defaultClip = std::move(name);
  if (IsRunning()) Play(_defaultClip);
  return *this;
}

Animator& Animator::Unscaled() {
  _isUnscaled = true;
  return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const AnimationClip& clip : _clips) {
    // The first match in the order of AddClip wins. Before the first Play, the default clip's name
    // counts as current.
    if (clip.IsStartedBy(trigger, _clip ? _clip->Name() : _defaultClip)) return Play(clip.Name());
  }
}

void Animator::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) return;
  _clip = clip;
  _time = 0;
  _hasFreshClip = true;
  _isHolding = false;
  ++_playCount;
  clip->Sample(0);
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? 1 : found->second;
}

float Animator::CurrentSpeed() const { return _clip ? _speed * GetFloat(_clip->_speedParameter) : _speed; }

void Animator::OnCreate() { animators->emplace_back(this); }

void Animator::OnEnable() {
  // A trigger that was set just before the object came on wins over the default.
  if (!_hasFreshClip) Play(_defaultClip);
}

void Animator::Step() {
  if (!_clip || _isHolding) return;
  const AnimationClip& clip = *_clip;
  // A fresh clip begins at -1 so that a cue at 0 fires. Otherwise, going from 0.10 to 0.12 fires
  // the cues after 0.10001 and up to 0.12001, so neighbouring steps do not repeat one.
  const float cuesDoneUntil = std::exchange(_hasFreshClip, false) ? -1 : _time + kTimeTolerance;
  _time = std::max(_time + CurrentSpeed() * (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()), 0.0f);
  const float reached = _time + kTimeTolerance;
  _isHolding = reached >= clip.Length();
  clip.Sample(_isHolding ? clip.Length() : _time);

  const int playCount = _playCount;
  for (const AnimationClip::Cue& cue : clip._cues) {
    if (cue.time <= cuesDoneUntil || cue.time > reached) continue;
    cue.call ? cue.call() : EventReached.Raise(cue.eventName);
    // A cue may destroy the animator or start a clip, even this same one, which only the count
    // reveals. The remaining cues belong to a play that is over.
    if (!IsAlive() || _playCount != playCount) return;
  }

  if (_isHolding && !clip._next.empty()) {
    // A clip of 0.3 seconds that reached 0.32 enters the next one at 0.02, so a loop keeps its
    // pace. That clip still counts as fresh, so the next step also fires its cues before 0.02.
    const float overshoot = std::max(_time - clip.Length(), 0.0f);
    Play(clip._next);
    _time = std::min(overshoot, _clip->Length());
    _clip->Sample(_time);
  }
}

void Animator::StepAll() {
  // By index, since a cue may create an animator, whose OnCreate appends to this vector and may
  // move its storage.
  for (size_t i = 0; i < animators->size(); ++i) {
    Animator* animator = (*animators)[i].Get();
    if (animator && animator->IsRunning()) Guarded([animator] { animator->Step(); });
  }
  std::erase_if(*animators, [](const Ref<Animator>& animator) { return !animator; });
}

}  // namespace zv
