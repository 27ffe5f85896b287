#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/input/TapInput.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/target_hitter/TargetHitter_Target.h"

namespace zv::target_hitter {

/// A tap on the range that hits no target.
using TargetHitter_InputHandler = TapInput;

/// The run: targets appear in the rhythm of the spawning animator, every hit scores and quickens it, and the first
/// target that grows out unhit ends the run.
class TargetHitter_Controller : public Component {
 public:
  /// Each hit makes the targets come this much faster.
  static constexpr float kSpeedUpPerHit = 0.03f;

  /// Where on the range, local to the targets' parent.
  Event<Vec2> TargetHit;
  Event<Vec2> TargetMissed;
  Event<> WrongTapped;

  TargetHitter_Controller(kit::LiveScore& score, GameObject& collectableParent, Animator& animator,
                          TargetHitter_InputHandler& inputHandler)
      : _score(score), _collectableParent(collectableParent), _animator(animator), _inputHandler(inputHandler) {}

  void Init();
  void StartGame();
  void JokerClicked(bool isEndOfGame);

  // For the targets.
  bool JokerActivated() const { return _jokerActivated; }
  void CorrectTap(TargetHitter_Target& clicked);
  void TargetMiss(TargetHitter_Target& missed);
  const std::vector<TargetHitter_Target*>& Collectables() const { return _collectables; }

 private:
  void NewTarget();
  Vec2 RandomPosition() const;
  void WrongPosition();
  void SetDifficulty();
  void LevelEnd();
  void Forget(const TargetHitter_Target& target) { std::erase(_collectables, &target); }

  kit::LiveScore& _score;
  GameObject& _collectableParent;
  Animator& _animator;
  TargetHitter_InputHandler& _inputHandler;
  std::vector<TargetHitter_Target*> _collectables;
  int _health = 1;
  bool _gameEnd = false;
  bool _jokerActivated = false;
};

}  // namespace zv::target_hitter
