#pragma once

#include "engine/ui/Image.h"
#include "game/kit/Countdown.h"

namespace zv::color_blind {

/// The time for an answer, shown as the fill of a bar, and the ice that holds it while the freeze lasts.
class ColorBlind_TimerBehaviour : public Component {
 public:
  struct Settings {
    float time = 10;       ///< Seconds for each answer.
    float punishTime = 1;  ///< Seconds that a wrong answer costs.
  };

  Event<> TimeEnded;

  ColorBlind_TimerBehaviour(kit::Countdown& countdown, Image& timerImage, GameObject& ice, Settings settings);

  /// Full, and counting.
  void StartTimer();
  /// Full, and waiting for the first answer.
  void ShowFull();
  /// Full again, with a beat.
  void ResetTimer();
  /// Takes the cost of a wrong answer; below none, the time has ended.
  void ReduceTime();
  void Stop() { _countdown.Stop(); }
  /// Holds the time until JokerDeactivated.
  void JokerActivated();
  void JokerDeactivated();
  bool IsJokerActive() const { return _jokerActive; }
  float PunishTime() const { return _settings.punishTime; }

 private:
  void OnUpdate() override { Show(); }
  void Show();
  void End();

  kit::Countdown& _countdown;
  Image& _timerImage;
  GameObject& _ice;
  Settings _settings;
  bool _jokerActive = false;
};

}  // namespace zv::color_blind
