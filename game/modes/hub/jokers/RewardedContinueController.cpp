/*
 * Offers a rewarded video for a few seconds, with a random line of encouragement and a ring that
 * drains. `_isOpen` makes both Open() and Close() do nothing when repeated, so the end of the
 * countdown and the end of the video can each close the offer in either order. The reward depends
 * on the video alone and not on whether the offer is still open.
 */
#include "game/modes/hub/jokers/RewardedContinueController.h"

#include "engine/core/Random.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"

namespace zv {
namespace {

constexpr float kCountdownDelay = 1;
constexpr float kCountdownTime = 4;

constexpr const char* kRandomTextLines[] = {
    "You are almost there!",
    "You can do better!",
    "Never give up!",
    "Try more!",
    "Keep trying!",
    "Always room for improvement!",
    "Stay focused!",
    "Don’t stop until you’re proud.",
    "Your only limit is your mind!",
    "Believe in yourself.",
    "You’ve got this.",
    "Don’t think, just do.",
    "Change your mindset.",
    "No excuse for not trying.",
    "Dream big, work hard.",
    "Keep pushing.",
    "I believe you can fly!",
    "Think positive.",
    "If you can't focus, refocus.",
    "Play hard, no regrets.",
    "Fail fast, learn fast!",
    "Great things take time.",
    "Don't be afraid to fail.",
    "Only failure is not trying.",
    "Good Effort!",
    "On the verge of success!",
    "Keep it up!",
    "You are improving!",
    "Way to go!",
    "You make it look easy!",
    "You're learning fast!",
    "You've almost mastered that!",
    "You are on the right track!",
    "One more try and you'll have it!",
};

}  // namespace

RewardedContinueController::RewardedContinueController(const Parts& parts, Layouts layouts)
    : _parts(parts), _layouts(layouts) {
  _parts.button.Clicked.Add(this, &RewardedContinueController::OnClicked);
}

void RewardedContinueController::Open(MiniGameTypes gameType, bool isHighscore) {
  // While the offer is up, another call changes nothing: the game type, the line and the running
  // countdown stay those of the first.
  if (std::exchange(_isOpen, true)) return;
  _currentGameType = gameType;
  _parts.textLine.SetText(kRandomTextLines[Random::Effects().Int(0, std::size(kRandomTextLines))]);
  Object().SetLocalY(isHighscore ? _layouts.highscoreY : _layouts.normalY);
  kit::PopIn(Object());

  // Shows the full time at once, because the tween waits a second before it counts. With that
  // delay the offer stays up for 1 + 4 = 5 seconds.
  ShowTimeLeft(kCountdownTime);
  _countdown = Tween::Value(Object(), kCountdownTime, 0, kCountdownTime, [this](float left) { ShowTimeLeft(left); })
                   .SetDelay(kCountdownDelay)
                   .OnComplete([this] { Close(); });
}

void RewardedContinueController::Close() {
  if (!std::exchange(_isOpen, false)) return;
  _countdown.Cancel();
  kit::PopOut(Object());
}

void RewardedContinueController::ShowTimeLeft(float seconds) {
  // The number is rounded up while the ring moves smoothly: at 3.2 seconds the ring stands at 0.8
  // and the text reads 4. A 0 appears only when the time is up.
  _parts.ring.SetFillAmount(seconds / kCountdownTime);
  _parts.secondsLeft.SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

void RewardedContinueController::OnClicked() {
  // The key can still be pressed while the panel pops out, and by then it must not start a video.
  if (_isOpen) _video.Show("ContinueButton", [this](bool isRewarded) { OnVideoEnded(isRewarded); });
}

void RewardedContinueController::OnVideoEnded(bool isRewarded) {
  // An ad broken off ends the offer as well, so there is no second try until the next Open().
  Close();
  if (!isRewarded) return;
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_ContinueButton", {{"LevelTag", ToString(_currentGameType)}});
  RewardedWatched.Raise();
}

}  // namespace zv
