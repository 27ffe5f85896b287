#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Body.h"
#include "game/kit/LiveSeconds.h"
#include "game/minigames/balance_it/BalanceIt_InputHandler.h"

namespace zv::balance_it {

/// The tray, a kinematic body that the drag carries left and right, and the balls that hang above it and drop onto it,
/// one every few seconds. The time it keeps them all is the score.
class BalanceIt_BalanceObject : public Component {
 public:
  /// Makes a hanging ball under `parent` at this local point: a kinematic body that carries `BalanceIt_Sphere`.
  using BallMaker = std::function<Body3D&(GameObject& parent, Vec3 localPosition, int number)>;

  /// Raised for each ball as it begins to fall.
  Event<Body3D&> BallReleased;
  /// The first touch let the first ball go and started the clock.
  Event<> Started;
  /// The touch after a continue let the restored balls go.
  Event<> Resumed;

  /// The body is kinematic, on this object, whose parent holds the balls.
  BalanceIt_BalanceObject(BalanceIt_InputHandler& input, Body3D& body, kit::LiveSeconds& clock, BallMaker makeBall);

  /// Listens to the finger, and hangs the first ball.
  void Init();
  /// Stops the clock, the drag and the rhythm of balls; a ball that hangs goes on hanging.
  void EndLevel();
  /// Clears away every ball and hangs as many new ones as the run had, to be let go at the next touch.
  void ReadyForContinue();

  float TimeCounter() const { return _clock.Value(); }
  int BallCount() const { return _ballCount; }

 private:
  void NewObj(bool start);
  Body3D& MakeBall();
  void Release(Body3D& ball);
  void StartGame();
  void StartGameSecondChance();
  void Move(const PointerEvent& event);

  BalanceIt_InputHandler& _inputHandler;
  Body3D& _body;
  kit::LiveSeconds& _clock;
  BallMaker _makeBall;

  Ref<Body3D> _lastObject;
  std::vector<Ref<Body3D>> _activeObjects;
  std::vector<Ref<Body3D>> _continueBalls;
  int _ballCount = 0;
  /// Where the drag has sent the tray, in its parent: ahead of its place until the next physics step has moved it.
  Vec3 _pos{0};
};

}  // namespace zv::balance_it
