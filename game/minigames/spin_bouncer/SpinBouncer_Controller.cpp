/*
 * Turns touches into ring rotation and opens and closes a run. Init arms the first touch;
 * StartGame trades that handler for the drag and release handlers and starts the platform
 * controller. Drags add up in a stored angle that is written to the ring, while one flag keeps the
 * spin sound from restarting during a turn. EndGame takes the handlers off and reports the score
 * after a delay, and a continue arms the first touch again.
 */
#include "game/minigames/spin_bouncer/SpinBouncer_Controller.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "game/framework/feedback/SoundManager.h"

namespace zv::spin_bouncer {

void SpinBouncer_Controller::Init() {
  _parts.inputHandler.OnSelect.Add(this, &SpinBouncer_Controller::StartGame);
  _parts.character.Init(*this);
}

void SpinBouncer_Controller::StartGame() {
  SpinBouncer_InputHandler& input = _parts.inputHandler;
  // It takes itself off, since another touch in the same run would add the drag and release
  // handlers a second time.
  input.OnSelect.Remove(this, &SpinBouncer_Controller::StartGame);
  input.OnDrag.Add(this, &SpinBouncer_Controller::Rotate);
  input.OnRelease.Add(this, &SpinBouncer_Controller::Release);
  _parts.platformController.StartGame(_parts.character);
}

void SpinBouncer_Controller::Rotate(const PointerEvent& event) {
  const float movement = event.delta.x;
  if (std::abs(movement) < kRestMovement) {
    SoundManager::StopSound(SoundTypes::SpinBounce_Spin);
    _soundAvailable = true;
    return;
  }
  if (_soundAvailable) {
    SoundManager::PlayOneShot(SoundTypes::SpinBounce_Spin);
    _soundAvailable = false;
  }
  // A drag of 10 pixels adds 5 degrees; moves under 3 pixels have returned above and do not add
  // up.
  SetRotation(_platformRotation + Vec3(0, 0, movement * kSlideStepSize));
}

void SpinBouncer_Controller::Release() {
  if (_soundAvailable) return;
  SoundManager::StopSound(SoundTypes::SpinBounce_Spin);
  _soundAvailable = true;
}

void SpinBouncer_Controller::EndGame() {
  SpinBouncer_InputHandler& input = _parts.inputHandler;
  input.OnDrag.Remove(this, &SpinBouncer_Controller::Rotate);
  // The next start adds it again: left here, each continue would add one more.
  input.OnRelease.Remove(this, &SpinBouncer_Controller::Release);
  // Called by hand because its handler is already off: a finger still down would otherwise leave
  // the spin sound marked as started.
  Release();
  _parts.character.EndLevel();
  _parts.platformController.EndLevel();
  Tween::DelayedCall(Object(), kEndDelay, [this] { _score.Finish(); });
}

void SpinBouncer_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    _parts.character.JokerActivated = true;
    _parts.portal.SetActive(true);
    return;
  }
  // Resets the stored angle together with the ring, or the next drag would jump back to the old
  // turn.
  SetRotation(Vec3(0));
  _parts.inputHandler.OnSelect.Add(this, &SpinBouncer_Controller::StartGame);
  _parts.character.Init(*this);
  _parts.platformController.ContinueGame();
  _parts.character.Object().SetLocalPosition(Vec3(0));
  _parts.character.ContinueGame();
}

void SpinBouncer_Controller::SetRotation(Vec3 euler) {
  _platformRotation = euler;
  _parts.platform.SetLocalEuler(euler);
}

}  // namespace zv::spin_bouncer
