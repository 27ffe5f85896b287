#pragma once

#include "game/kit/AnswerHelp.h"
#include "game/kit/Countdown.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/quick_math/QuickMath_Button.h"

namespace zv::quick_math {

/// The rules: press the card of the greater value, or either when they are equal. Each right answer scores, widens
/// the ranges and shortens the time of the next question; a wrong press or the time running out ends the run.
class QuickMath_Controller : public Component {
 public:
  struct Parts {
    GameAdapter& game;
    kit::LiveScore& score;
    QuickMath_Button& first;
    QuickMath_Button& second;
    kit::Countdown& timer;
    kit::AnswerHelp& help;
  };

  /// The card pressed, and whether it was right.
  Event<QuickMath_Button&, bool> Answered;
  /// The cards are open for an answer: a new question, or the same one after a continue.
  Event<> Asked;
  /// The countdown was full again: a right answer, or a continue.
  Event<> TimerRefilled;

  static constexpr int kHelpedAnswers = 4;

  explicit QuickMath_Controller(Parts parts);

  /// The first question, with no time limit.
  void Init();
  void Selected(QuickMath_Button& button);
  /// In play, shows the values of this question and the next three. After the end, goes on with this question,
  /// untimed, on easier ranges and with more time.
  void JokerClicked(bool isEndOfGame);

  float TimeLimit() const { return static_cast<float>(_tenths) / 10; }
  const QuickMath_Range& Range() const { return _range; }

 private:
  /// The time limit shortens while it is 1.5 s or more, down to 1.4 s after 21 right answers.
  static constexpr int kShortestToShortenTenths = 15;

  void Next(QuickMath_Button& button);
  void NextQuestion();
  void EndLevel();
  void StartTimer() { _parts.timer.Start(TimeLimit()); }
  void RefillTimer();
  void JokerAnim();
  QuickMath_Button& Other(const QuickMath_Button& button) const;

  Parts _parts;
  QuickMath_Range _range;
  /// The time limit in tenths of a second, so that twenty-one steps of 0.1 from 3.5 land on 1.4 exactly.
  int _tenths = 35;
};

}  // namespace zv::quick_math
