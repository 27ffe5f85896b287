#include "game/minigames/shape_memory/ShapeMemory_Controller.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kScreenMiddle{540, 960};
/// The longest sequence that a careful player keeps in mind with hardly a slip, and what carelessness takes off it.
constexpr float kSpan = 8.6f;
constexpr float kSpanLostToSloppiness = 1.6f;
/// How much the span wavers from one press to the next, for a careful player.
constexpr float kSpanSpread = 0.6f;

/// Taps to start, watches the sequence and presses its kinds from memory; a sequence beyond the span makes a slip
/// likelier at each press, and a slip presses another kind.
void PressTheSequence(Player& player) {
  const auto& controller = player.Find<shape_memory::ShapeMemory_Controller>();
  if (controller.Sequence().empty()) {
    player.React();
    if (player.IsPlaying()) player.Hands().Tap(kScreenMiddle);
    return;
  }
  if (!controller.IsInputEnabled()) return;
  const std::vector<int>& sequence = controller.Sequence();
  const float length = static_cast<float>(sequence.size()) - (controller.IsJokerUsed() ? 1 : 0);
  const float span = kSpan - kSpanLostToSloppiness * (player.GetSkill().sloppiness - 1);
  int kind = sequence.at(controller.AnswerIndex());
  if (length + player.Error(kSpanSpread) > span) kind = (kind + player.Dice().Int(1, 4)) % 4;
  const Vec2 aim = player.Find<shape_memory::ShapeMemory_UIManager>().AnswerButton(kind).Object().Position();
  player.React();
  if (player.IsPlaying()) player.Hands().Tap(aim + Vec2(player.Error(16), player.Error(16)));
}

const Strategy kStrategy(MiniGameTypes::ShapeMemory, PressTheSequence);

}  // namespace
}  // namespace zv::autoplay
