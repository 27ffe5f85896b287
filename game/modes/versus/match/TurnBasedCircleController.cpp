/*
 * Builds one round's row and shows how the round went. Each card holds a score label and a
 * progress line in the same place. StartFiller runs the rival's line, SetScoreText swaps a card's
 * line for its score, and SetState colours both cards by the result.
 */
#include "game/modes/versus/match/TurnBasedCircleController.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::versus {
namespace {

constexpr float kCardX = 280;
constexpr Vec2 kCardSize{400, 180};
constexpr float kFillerExitTime = 0.2f;
constexpr float kFillerLead = 0.3f;

}  // namespace

using Round = TurnBasedCircleController;

Round::Card Round::Card::AddTo(GameObject& row, std::string name, float x) {
  Image& image = kit::Card(row, std::move(name), Place::Center({x, 0}, kCardSize));
  return {image, kit::ProgressBar(image.Object(), "Line", Place::Center({240, 24}), kAmber),
          kit::Label(image.Object(), "Score", Place::Fill({30, 10}), "", 76).SetWrap(false)};
}

void Round::Card::Paint(Color color) const {
  image.SetColor(color);
  score.SetColor(InkOn(color));
}

Round::TurnBasedCircleController(int roundNumber)
    : _user(Card::AddTo(Object(), "User", -kCardX)), _opponent(Card::AddTo(Object(), "Opponent", kCardX)) {
  kit::Label(Object(), "Number", Place::Center(Vec2(100)), std::to_string(roundNumber), theme::kBodyText, kMuted);
}

void Round::SetScoreText(Side side, std::string text) {
  const Card& card = side == Side::User ? _user : _opponent;
  // The filling is a child of the line, so its parent is hidden to take away both at once.
  card.filler.Object().Parent()->SetActive(false);
  kit::Pulse(card.score.SetText(std::move(text)).Object(), 1.1f, 0.2f);
}

void Round::SetState(TurnBasedCircleStates state) {
  // The state is the player's result, which is why the rival's card is matched against Lose: Win
  // gives mint and coral, Draw gives amber twice.
  const auto colorOf = [state](TurnBasedCircleStates winning) {
    return state == TurnBasedCircleStates::Draw ? kAmber : state == winning ? kMint : kCoral;
  };
  _user.Paint(colorOf(TurnBasedCircleStates::Win));
  _opponent.Paint(colorOf(TurnBasedCircleStates::Lose));
}

void Round::StartFiller(float fillTime) {
  Image& filler = _opponent.filler;
  // A `fillTime` of 2 fills the bar in 1.7 s and pops it out by 1.9 s, just before the time is up.
  // It must be longer than kFillerLead.
  Tween::Value(Object(), 0, 1, fillTime - kFillerLead, [&filler](float amount) {
    filler.SetFillAmount(amount);
  }).OnComplete([&filler] { kit::PopOut(*filler.Object().Parent(), kFillerExitTime); });
}

}  // namespace zv::versus
