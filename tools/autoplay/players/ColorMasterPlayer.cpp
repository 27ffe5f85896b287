#include "engine/core/Screen.h"
#include "game/minigames/color_master/ColorMaster_Controller.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using color_master::COLOR;
using color_master::ColorMaster_Button;
using color_master::ColorMaster_Controller;

/// Choosing one of four keys takes this long beyond seeing the card, and a word in another ink holds the eye back
/// longer still.
constexpr float kChoiceTime = 0.25f;
constexpr float kInterference = 0.15f;
/// How often a careful player presses the word in place of the ink, at the first speed; with the speed it grows as
/// its square.
constexpr float kSlipChance = 0.012f;
constexpr float kFirstMoveTime = 3;

bool IsOnScreen(const GameObject& card) {
  const float x = card.Position().x;
  return x > 0 && x < Screen::kWidth;
}

void Press(Player& player, COLOR color) {
  for (const ColorMaster_Button* key : player.Game().Object().GetAllInChildren<ColorMaster_Button>()) {
    if (key->GetColor() != color || !key->Object().IsActiveInScene()) continue;
    player.Hands().Tap(Vec2(key->Object().Position()) + Vec2(player.Error(20), player.Error(14)));
    return;
  }
}

/// Reads the ink of a card once it is in sight, held back a little by a word in another ink, which it now and then
/// presses instead.
void Answer(Player& player) {
  const ColorMaster_Controller& rules = player.Find<ColorMaster_Controller>();
  const Ref<color_master::ColorMaster_Question> card = rules.CurrentQuestion();
  if (!card || card->IsClosed() || !IsOnScreen(card->Object())) return;
  const COLOR word = card->Word();
  const COLOR ink = card->Ink();
  const bool isMisleading = word != ink;
  player.React();
  player.Hands().StepSeconds(kChoiceTime + (isMisleading ? kInterference * (1 + std::abs(player.Error(0.3f))) : 0));
  // A card that has crossed is answered from memory.
  if (!player.IsPlaying() || (card && rules.CurrentQuestion() != card.Get())) return;
  const float speed = kFirstMoveTime / rules.MoveTime();
  const float slipChance = kSlipChance * player.GetSkill().sloppiness * speed * speed;
  const bool slips = isMisleading && player.Dice().Value() < slipChance;
  Press(player, slips ? word : ink);
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::ColorMaster, Answer);

}  // namespace
}  // namespace zv::autoplay
