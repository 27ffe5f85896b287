#pragma once

#include "game/minigames/tap_tap/TapTap_Finger.h"
#include "game/minigames/tap_tap/TapTap_InputManager.h"
#include "game/minigames/tap_tap/TapTap_JokerScript.h"
#include "game/minigames/tap_tap/TapTap_TimerBehaviour.h"

namespace zv::tap_tap {

/// The rules: the first tap starts a try of a fixed length, every tap counts, and the count when the time is over
/// ends the run. A continue is a fresh try, whose count is the run's score.
class TapTap_Gameplay : public Component {
 public:
  struct Parts {
    GameAdapter& game;
    TapTap_InputManager& input;
    TapTap_TimerBehaviour& timer;
    TapTap_JokerScript& joker;
    TapTap_Finger& finger;
  };

  /// The count of the try went up, by the player's tap or the automatic tapper's.
  Event<int /*count*/> Counted;

  /// `duration` is the length of a try, in seconds.
  TapTap_Gameplay(Parts parts, float duration) : _parts(parts), _duration(duration) {}

  void InitGameplay();
  void NewTap(Vec3 position);
  /// A tap of the automatic tapper: it counts, silently and with no mark.
  void AddTap();
  /// In play, starts the automatic tapper, now or at the first tap. After the end, waits for a fresh try.
  void JokerClicked(bool isEndOfGame);
  int TapCount() const { return tapCount; }

 private:
  void NewTry();
  void TimeIsOver();
  void ListenToTaps();

  Parts _parts;
  float _duration;
  bool _jokerActivated = false;
  bool _tappingStarted = false;
  int tapCount = 0;
};

}  // namespace zv::tap_tap
