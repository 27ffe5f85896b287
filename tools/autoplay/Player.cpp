#include "tools/autoplay/Player.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/modes/versus/match/ChallengeUiController.h"

namespace zv::autoplay {
namespace {

constexpr double kPatienceSeconds = 600;
constexpr float kReactionSpread = 0.025f;

auto& Strategies() {
  static std::map<MiniGameTypes, void (*)(Player&)> strategies;
  return strategies;
}

}  // namespace

Strategy::Strategy(MiniGameTypes game, void (*play)(Player&)) { Strategies()[game] = play; }

Player::Player(Harness& hands, Skill skill, uint64_t seed) : _hands(hands), _skill(skill), _dice(seed) {}

std::optional<float> Player::PlayRun() {
  _game = Scene::Root().GetInChildren<GameAdapter>();
  if (!_game) throw std::runtime_error("No game is running");
  const auto strategy = Strategies().find(_game->GameType());
  if (strategy == Strategies().end()) throw std::runtime_error("This game has no auto-player");

  const auto isUnderWay = [this] { return !_game || !_game->ChallengeUI || _game->ChallengeUI->IsUsersRound(); };
  if (!_hands.StepUntil(isUnderWay, kPatienceSeconds) || !_game) return std::nullopt;

  _score.reset();
  _deadline = Time::UnscaledNow() + kPatienceSeconds;
  _game->Finished.AddOnce(this, [this](float score) { _score = score; });
  while (IsPlaying()) {
    strategy->second(*this);
    _hands.Step();
  }
  return _score;
}

Vec2 Player::OnScreen(Vec3 world) const { return Game().MiniGameCamera().WorldToScreen(world); }

bool Player::IsPlaying() const { return _game && !_score && Time::UnscaledNow() < _deadline; }

void Player::React() { _hands.StepSeconds(std::max(0.1f, _skill.reactionTime + Error(kReactionSpread))); }

float Player::Error(float deviation) {
  const float radius = std::sqrt(-2 * std::log(_dice.Real(1e-6f, 1)));
  return deviation * _skill.sloppiness * radius * std::cos(_dice.Real(0, 2 * kPi));
}

}  // namespace zv::autoplay
