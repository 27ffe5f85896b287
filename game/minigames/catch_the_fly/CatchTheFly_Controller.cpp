/*
 * Joins the fly to the end of the run and to the help.
 */
#include "game/minigames/catch_the_fly/CatchTheFly_Controller.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/SoundManager.h"

namespace zv::catch_the_fly {
namespace {

constexpr float kJokerGrowTime = 0.5f;

}  // namespace

void CatchTheFly_Controller::Init() {
  _fly.Init();
  _fly.Caught.Add(this, &CatchTheFly_Controller::EndLevel);
}

void CatchTheFly_Controller::JokerClicked(bool isEndOfGame) {
  // The hit radius grows from 1 to 1.5, and the fly looks the same.
  if (!isEndOfGame) Tween::Scale(_jokerFly, kJokerScale, kJokerGrowTime).SetEase(Ease::OutBack);
}

void CatchTheFly_Controller::EndLevel() {
  // Stops the clock first, so the 0.75 seconds before Finish add nothing to the score.
  _fly.EndLevel();
  SoundManager::PlayOneShot(SoundTypes::CathTheFly_Squeeze);
  SoundManager::StopSound(SoundTypes::CathcTheFly_FlySound);
  Tween::DelayedCall(Object(), kEndDelay, [this] { _time.Finish(); });
}

}  // namespace zv::catch_the_fly
