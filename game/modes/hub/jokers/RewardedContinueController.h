#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/MiniGameTypes.h"
#include "game/framework/RewardedOffer.h"

namespace zv {

/// Offers one more attempt for a rewarded ad, for a few seconds after the end of a run.
class RewardedContinueController : public Component {
 public:
  struct Parts {
    Button& button;
    Text& textLine;
    Image& ring;
    Text& secondsLeft;
  };
  /// The panel's height on the result, which leaves more room without a share key.
  struct Layouts {
    float highscoreY;
    float normalY;
  };

  /// The ad was watched to its end, whether or not the offer has run out meanwhile.
  Event<> RewardedWatched;

  RewardedContinueController(const Parts& parts, Layouts layouts);

  void Open(MiniGameTypes gameType, bool isHighscore);

 private:
  void Close();
  void ShowTimeLeft(float seconds);
  void OnClicked();
  void OnVideoEnded(bool isRewarded);

  Parts _parts;
  Layouts _layouts;
  RewardedOffer _video;
  Tween _countdown;
  MiniGameTypes _currentGameType = MiniGameTypes::MainMenu;
  bool _isOpen = false;
};

}  // namespace zv
