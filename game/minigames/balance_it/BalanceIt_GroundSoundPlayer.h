#pragma once

#include "engine/physics/Collider.h"
#include "game/minigames/balance_it/BalanceIt_Controller.h"

namespace zv::balance_it {

/// On the surface that the balls roll on: the rolling is heard while at least one ball touches it, until the run ends,
/// and again once a continue has let the balls go.
class BalanceIt_GroundSoundPlayer : public Component {
 public:
  BalanceIt_GroundSoundPlayer(BalanceIt_Controller& controller, Collider& surface);

 private:
  void BallArrived(const Collision& contact);
  void BallLeft(const Collision& contact);
  void FinishGame();
  void ContinueGame();
  void OnDisable() override;

  int _touchCount = 0;
  bool _gameEnded = false;
};

}  // namespace zv::balance_it
