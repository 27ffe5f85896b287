#pragma once

#include "game/minigames/catch_the_fly/CatchTheFly_Fly.h"

namespace zv::catch_the_fly {

/// Ends the run a moment after the catch, and grows the fly's hit area for the help.
class CatchTheFly_Controller : public Component {
 public:
  static constexpr float kEndDelay = 0.75f;
  static constexpr float kJokerScale = 1.5f;

  CatchTheFly_Controller(kit::LiveSeconds& time, CatchTheFly_Fly& fly, GameObject& jokerFly)
      : _time(time), _fly(fly), _jokerFly(jokerFly) {}

  void Init();
  /// In play, the fly is easier to hit; the run has no continue.
  void JokerClicked(bool isEndOfGame);

 private:
  void EndLevel();

  kit::LiveSeconds& _time;
  CatchTheFly_Fly& _fly;
  GameObject& _jokerFly;
};

}  // namespace zv::catch_the_fly
