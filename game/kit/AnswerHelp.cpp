/*
 * Works out the remaining help from the score instead of counting calls, so it relies on a score
 * that rises by one an answer. Started at 5 with 4 bulbs, it has one left at 8 and ends at 9.
 */
#include "game/kit/AnswerHelp.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {
namespace {

constexpr Color kLit = kAmber;
constexpr Color kOut = kMuted.WithAlpha(0.35f);

}  // namespace

AnswerHelp& AnswerHelp::AddTo(GameObject& parent, const Place& place, int answers) {
  GameObject& row = ui::Node(parent, "AnswerHelp", place);
  const float pitch = ui::RectOf(row).Width() / static_cast<float>(answers);
  const float side = std::min(pitch * 0.9f, ui::RectOf(row).Height());
  std::vector<Icon*> bulbs;
  for (int i = 0; i < answers; ++i) {
    // Centres the bulbs on the row: 4 in a width of 400 stand at -150, -50, 50 and 150.
    const float x = (static_cast<float>(i) - static_cast<float>(answers - 1) / 2) * pitch;
    bulbs.push_back(&Symbol(row, "Bulb", Place::Center({x, 0}, Vec2(side)), "lightbulb", kLit));
  }
  row.SetActive(false);
  return row.Add<AnswerHelp>(std::move(bulbs));
}

void AnswerHelp::Start(int score) {
  _startScore = score;
  _isActive = true;
  PopIn(Object());
  Show(score);
}

void AnswerHelp::Answered(int score) {
  if (!_isActive) return;
  if (AnswersLeft(score) > 0) return Show(score);
  // Cleared before Ended is raised, so a listener sees the help as over and may start it again.
  _isActive = false;
  PopOut(Object());
  Ended.Raise();
}

void AnswerHelp::Show(int score) {
  const int left = AnswersLeft(score);
  for (int i = 0; i < static_cast<int>(_bulbs.size()); ++i) {
    Icon& bulb = *_bulbs[i];
    const bool isLit = i < left;
    if (!isLit && bulb.GetColor() == kLit) Pulse(bulb.Object(), 0.7f);
    bulb.SetColor(isLit ? kLit : kOut);
  }
}

}  // namespace zv::kit
