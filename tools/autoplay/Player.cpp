/*
 * Runs a registered strategy, or random flailing, against the game in the scene until it reports a
 * score or time runs out. Strategy objects fill one table keyed by game, PlayRun looks the current
 * game up there, and both ways of playing go through Run, whose state IsPlaying reads.
 */
#include "tools/autoplay/Player.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/modes/versus/match/ChallengeUiController.h"
#include "tools/autoplay/Flail.h"

namespace zv::autoplay {
namespace {

constexpr float kReactionSpread = 0.025f;

// Built on first use, because Strategy objects in other files register during static
// initialization, whose order across files is not fixed.
auto& Strategies() {
  static std::map<MiniGameTypes, void (*)(Player&)> strategies;
  return strategies;
}

}  // namespace

Strategy::Strategy(MiniGameTypes game, void (*play)(Player&)) { Strategies()[game] = play; }

Player::Player(Harness& hands, Skill skill, uint64_t seed) : _hands(hands), _skill(skill), _dice(seed) {}

std::optional<float> Player::PlayRun(double seconds) {
  const GameAdapter* game = Scene::Root().GetInChildren<GameAdapter>();
  if (!game) throw std::runtime_error("No game is running");
  const auto strategy = Strategies().find(game->GameType());
  if (strategy == Strategies().end()) throw std::runtime_error("This game has no auto-player");
  return Run(strategy->second, seconds);
}

std::optional<float> Player::FlailRun(double seconds) { return Run(Flail, seconds); }

std::optional<float> Player::Run(void (*play)(Player&), double seconds) {
  _game = Scene::Root().GetInChildren<GameAdapter>();
  if (!_game) throw std::runtime_error("No game is running");
  // A vanished game also ends the wait, and is then told apart by the second check.
  const auto isUnderWay = [this] { return !_game || !_game->ChallengeUI || _game->ChallengeUI->IsUsersRound(); };
  if (!_hands.StepUntil(isUnderWay, kPatienceSeconds) || !_game) return std::nullopt;

  _score.reset();
  // Set after the wait for the round, so that waiting uses up none of `seconds`.
  _deadline = Time::UnscaledNow() + seconds;
  // Drops the subscription that a run cut off by its deadline left behind.
  _game->Finished.RemoveAll(this);
  _game->Finished.AddOnce(this, [this](float score) { _score = score; });
  while (IsPlaying()) {
    play(*this);
    _hands.Step();
  }
  return _score;
}

Vec2 Player::OnScreen(Vec3 world) const { return Game().MiniGameCamera().WorldToScreen(world); }

bool Player::IsPlaying() const { return _game && !_score && Time::UnscaledNow() < _deadline; }

void Player::React() { _hands.StepSeconds(std::max(0.1f, _skill.reactionTime + Error(kReactionSpread))); }

float Player::Error(float deviation) {
  // Box-Muller: the lower bound keeps the logarithm finite and the slip within about 5.3
  // deviations.
  const float radius = std::sqrt(-2 * std::log(_dice.Real(1e-6f, 1)));
  return deviation * _skill.sloppiness * radius * std::cos(_dice.Real(0, 2 * kPi));
}

}  // namespace zv::autoplay
