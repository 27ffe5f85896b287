#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Place.h"

namespace zv {
class Icon;
}

namespace zv::kit {

/// Help that lasts for a number of answers: the one under way when it starts and the ones after it. It shows as a
/// row of bulbs, one an answer, that go out as the answers are given.
///
///     auto& help = kit::AnswerHelp::AddTo(playArea, Place::Top({0, -40}, {400, 90}), 4);
///     help.Start(score);     // the joker
///     help.Answered(score);  // after each answer, with the score it brought
///     if (help.IsActive()) ...
class AnswerHelp : public Component {
 public:
  /// In the frame of the answer that used the help up.
  Event<> Ended;

  /// Adds a hidden row of `answers` bulbs.
  static AnswerHelp& AddTo(GameObject& parent, const Place& place, int answers);

  explicit AnswerHelp(std::vector<Icon*> bulbs) : _bulbs(std::move(bulbs)) {}

  /// Helps from the answer that is under way at `score` on, afresh if it was helping already.
  void Start(int score);
  /// An answer brought the score to `score`: one bulb goes out, and after the last the help ends.
  void Answered(int score);
  bool IsActive() const { return _isActive; }
  /// Answers still helped, the one under way included.
  int AnswersLeft(int score) const { return _isActive ? _startScore + static_cast<int>(_bulbs.size()) - score : 0; }

 private:
  void Show(int score);

  std::vector<Icon*> _bulbs;
  int _startScore = 0;
  bool _isActive = false;
};

}  // namespace zv::kit
