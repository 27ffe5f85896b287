#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "game/modes/versus/match/Match.h"

namespace zv {
class Image;
class Text;
}  // namespace zv

namespace zv::versus {

/// One round on the match panel: the player's card, the round's number and the rival's card.
class TurnBasedCircleController : public Component {
 public:
  explicit TurnBasedCircleController(int roundNumber);

  void SetScoreText(Side side, std::string text);
  void SetState(TurnBasedCircleStates state);
  /// Fills the bar on the rival's card while the rival plays.
  void StartFiller(float fillTime);

 private:
  struct Card {
    static Card AddTo(GameObject& row, std::string name, float x);
    void Paint(Color color) const;

    Image& image;
    Image& filler;  ///< Inside the line that stands where the score will.
    Text& score;
  };

  Card _user;
  Card _opponent;
};

}  // namespace zv::versus
