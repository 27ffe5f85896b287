/*
 * Holds the count of a try and decides when it starts and ends. After InitGameplay or a continue
 * it waits; the first tap starts the clock through NewTry, and TimeIsOver stops the tapping and
 * passes the count to Finish after a delay.
 */
#include "game/minigames/tap_tap/TapTap_Gameplay.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::tap_tap {
namespace {

constexpr float kResultDelay = 1;

}  // namespace

void TapTap_Gameplay::InitGameplay() {
  ListenToTaps();
  // Removing first keeps a single subscription however often the game prepares; with two, the run
  // would finish twice.
  _parts.timer.TimeIsOver.Remove(this, &TapTap_Gameplay::TimeIsOver);
  _parts.timer.TimeIsOver.Add(this, &TapTap_Gameplay::TimeIsOver);
  _parts.timer.InitTimer(_duration);
  _tappingStarted = false;
}

void TapTap_Gameplay::ListenToTaps() {
  _parts.input.Tap.Remove(this, &TapTap_Gameplay::NewTap);
  _parts.input.Tap.Add(this, &TapTap_Gameplay::NewTap);
}

void TapTap_Gameplay::NewTap(Vec3 position) {
  // NewTry sets the count to 0 and the tap goes on to be counted, so the tap that starts a try is
  // its first point.
  if (!_tappingStarted) NewTry();
  // Init acts on its first call alone, so asking again with each tap does no harm.
  if (_jokerActivated) _parts.joker.Init(*this);
  if (!_parts.finger.IsShown()) _parts.finger.Show();
  ++tapCount;
  SoundManager::PlayOneShot(SoundTypes::TapTapTap_Tap);
  VibrationManager::Vibrate(HapticKind::Selection);
  _parts.finger.SetPosition(tapCount, position);
  Counted.Raise(tapCount);
}

void TapTap_Gameplay::AddTap() {
  // A peck outside a try must not change the count, which the delayed Finish has yet to read.
  if (!_tappingStarted) return;
  _parts.game.UpdateScore(static_cast<float>(++tapCount));
  Counted.Raise(tapCount);
}

void TapTap_Gameplay::NewTry() {
  _tappingStarted = true;
  tapCount = 0;
  _parts.finger.Hide();
  _parts.timer.StartMainTimer();
}

void TapTap_Gameplay::TimeIsOver() {
  _parts.joker.Object().SetActive(false);
  VibrationManager::Vibrate(HapticKind::Warning);
  // Without this, a tap during the delay would start a new try and set the count to 0 before
  // Finish reads it.
  _parts.input.Tap.Remove(this, &TapTap_Gameplay::NewTap);
  _tappingStarted = false;
  _parts.finger.Hide();
  Tween::DelayedCall(Object(), kResultDelay, [this] { _parts.game.Finish(static_cast<float>(tapCount)); });
  _parts.timer.Hide();
}

void TapTap_Gameplay::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) {
    // Only the tap listener has to be put back, as TimeIsOver leaves its own subscription to the
    // timer in place.
    ListenToTaps();
    _parts.timer.InitTimer(_duration);
    _tappingStarted = false;
    return;
  }
  _jokerActivated = true;
  if (_tappingStarted) _parts.joker.Init(*this);
}

}  // namespace zv::tap_tap
