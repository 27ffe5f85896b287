/*
 * Describes a clip and computes its pose, but keeps no playing time. The setters fill tracks, cues
 * and starting triggers and return the clip for chaining; Sample writes the value of each live
 * track for a given time, and IsStartedBy tells whether a trigger leads here. Cues and the
 * following clip are only stored, for Animator to act on.
 */
#include "engine/animation/AnimationClip.h"

namespace zv {
namespace {

// Holds the first value before the first key and the last value after the last. Between two keys
// the later one's ease applies: from 2 to 4 with OutQuad, halfway gives 2 + 2 * 0.75 = 3.5.
float ValueAt(const AnimationClip::Keys& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const auto& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Evaluate(next->ease, InverseLerp(last.time, next->time, time));
}

}  // namespace

AnimationClip& AnimationClip::Value(GameObject& target, Keys keys, std::function<void(float)> apply) {
  // ValueAt reads the first key without asking, so a track without keys is not kept.
  if (!keys.empty()) _tracks.push_back({target, std::move(keys), std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::Scale(GameObject& target, Keys keys) {
  // The lambda holds a plain reference, so it must run only after Sample has found the track's Ref
  // alive.
  return Value(target, std::move(keys), [&target](float scale) { target.SetLocalScale(scale); });
}

AnimationClip& AnimationClip::LocalX(GameObject& target, Keys keys) {
  return Value(target, std::move(keys), [&target](float x) { target.SetLocalX(x); });
}

AnimationClip& AnimationClip::LocalY(GameObject& target, Keys keys) {
  return Value(target, std::move(keys), [&target](float y) { target.SetLocalY(y); });
}

AnimationClip& AnimationClip::Turn(GameObject& target, Keys keys) {
  return Value(target, std::move(keys), [&target](float degrees) { target.SetLocalEuler({0, 0, degrees}); });
}

AnimationClip& AnimationClip::Opacity(GameObject& target, Keys keys) {
  return Value(target, std::move(keys), [&target](float opacity) { target.SetOpacity(Clamp01(opacity)); });
}

AnimationClip& AnimationClip::EventAt(float time, std::string name) {
  // When one step passes several cues, they fire in the order they were added, not by time.
  _cues.push_back({time, std::move(name), nullptr});
  return *this;
}

AnimationClip& AnimationClip::CallAt(float time, std::function<void()> call) {
  _cues.push_back({time, "", std::move(call)});
  return *this;
}

AnimationClip& AnimationClip::Loop() { return Then(_name); }

AnimationClip& AnimationClip::Then(std::string next) {
  _next = std::move(next);
  return *this;
}

AnimationClip& AnimationClip::On(std::string trigger, std::string from) {
  _entries.push_back({std::move(trigger), std::move(from)});
  return *this;
}

AnimationClip& AnimationClip::SpeedFrom(std::string parameter) {
  _speedParameter = std::move(parameter);
  return *this;
}

void AnimationClip::Sample(float time) const {
  for (const Track& track : _tracks) {
    if (track.target) track.apply(ValueAt(track.keys, time));
  }
}

// The entries are alternatives. An entry with a from clip counts only while that clip is current;
// the clip's own name is accepted from anywhere.
bool AnimationClip::IsStartedBy(std::string_view trigger, std::string_view currentClip) const {
  return trigger == _name || std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
           return entry.trigger == trigger && (entry.from.empty() || entry.from == currentClip);
         });
}

}  // namespace zv
