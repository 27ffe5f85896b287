/*
 * Shows a won slice by moving it from its place on the wheel to a spot in front and back, raising
 * SliceGot while it is out there. Present sets the pose for a progress from 0 at home to 1 in
 * front; a plain slice drives it with tweens, a MainSlice with a clip that adds a shake.
 */
#include "game/microgames/wheel/Slice.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::wheel {
namespace {

constexpr Vec3 kShowPosition{0, 2, -10};
constexpr float kShowScale = 1.4f;
constexpr float kStepTime = 0.5f;
constexpr float kFlourishTime = 1.1f;

}  // namespace

// The home pose is read here, so the slice must already be in its place under the wheel.
Slice::Slice(int money) : _money(money), _beforePos(Object().LocalPosition()), _beforeRot(Object().LocalRotation()) {}

void Slice::Present(float progress) {
  const GameObject& wheel = *Object().Parent();
  // Home is worked out from the wheel's present pose at each step, so the slice returns to its own
  // gap even if the wheel has turned since it was built.
  Object().SetPosition(Lerp(wheel.TransformPoint(_beforePos), kShowPosition, progress));
  Object().SetRotation(Lerp(wheel.Rotation() * _beforeRot, kNoRotation, progress));
  Object().SetLocalScale(Lerp(1, kShowScale, progress));
}

void Slice::Award() {
  VibrationManager::StopAllHaptics();
  SoundManager::PlayOneShot(SoundTypes::Score);
  SliceGot.Raise(_money);
}

// Takes 1.5 seconds: 0.5 out, the award, a wait of 0.5, and 0.5 back before `done`.
void Slice::OnSelected(std::function<void()> done) {
  const auto present = [this](float progress) { Present(progress); };
  Tween::Value(Object(), 0, 1, kStepTime, present).SetEase(Ease::OutCubic).Unscaled().OnComplete([=, this] {
    Award();
    Tween::Value(Object(), 1, 0, kStepTime, present)
        .SetDelay(kStepTime)
        .SetEase(Ease::InCubic)
        .Unscaled()
        .OnComplete(done);
  });
}

MainSlice::MainSlice(int money, GameObject& moneyView, GameObject& itemHolder)
    : Slice(money), _moneyView(moneyView), _itemHolder(itemHolder), _animator(Object().Add<Animator>().Unscaled()) {
  // Comes to 2.1 seconds: out by 0.5, shaken until 1.1, held until 1.6, then back.
  const float end = kFlourishTime + 2 * kStepTime;
  _animator.AddClip("Play", end)
      .Value(Object(), {{0, 0}, {kStepTime, 1, Ease::OutCubic}, {end - kStepTime, 1}, {end, 0, Ease::InCubic}},
             [this](float progress) { Present(progress); })
      .Value(Object(), {{kStepTime, 0}, {0.62f, 9}, {0.78f, -8}, {0.94f, 5}, {kFlourishTime, 0}},
             [this](float degrees) { Object().Rotate(kForward * degrees); })
      .EventAt(kFlourishTime, "Finished");
}

void MainSlice::SetRewObject(const RewardedObjectSettings::Model& model) {
  _moneyView.SetActive(false);
  _itemHolder.Build("Item", model);
  // From now on SliceGot carries kItem in place of a sum of money.
  _money = kItem;
}

void MainSlice::OnSelected(std::function<void()> done) {
  _animator.EventReached.AddOnce(this, [this, done] {
    Award();
    // The event comes at 1.1 seconds and this wait adds 1, so `done` runs as the clip ends at 2.1.
    Tween::DelayedCall(Object(), 2 * kStepTime, done).Unscaled();
  });
  _animator.SetTrigger("Play");
}

}  // namespace zv::wheel
