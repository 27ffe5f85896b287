#pragma once

#include <vector>

#include "game/kit/AnswerHelp.h"
#include "game/kit/Countdown.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/color_master/ColorMaster_Button.h"
#include "game/minigames/color_master/ColorMaster_Question.h"

namespace zv::color_master {

/// The rules: press the colour of a card's ink, not of its word. Each right answer scores and sends the next card
/// across a little faster; a wrong press, or a card left unanswered past its deadline, ends the run.
class ColorMaster_Controller : public Component {
 public:
  struct Parts {
    GameAdapter& game;
    kit::LiveScore& score;
    std::vector<ColorMaster_Button*> buttons;       ///< Red, green, blue and yellow.
    std::vector<ColorMaster_Button*> jokerButtons;  ///< The same, in the help's layout.
    GameObject& buttonParent;
    GameObject& jokerParent;
    ColorMaster_Question& firstQuestion;  ///< Stands where a new card stands after a continue.
    kit::Countdown& timer;
    kit::AnswerHelp& help;
    GameObject& tutorial;
  };

  static constexpr int kHelpedAnswers = 4;
  /// Where a card starts and ends its crossing, from the middle of its lane.
  static constexpr float kCrossingX = 850;

  /// The colour pressed, and whether it was right.
  Event<COLOR, bool> Answered;
  /// The help started.
  Event<> HelpStarted;

  explicit ColorMaster_Controller(Parts parts);

  void Init();
  void Clicked(COLOR color);
  /// In play, swaps in the help's keys for this card and the next three. After the end, goes on with a standing card
  /// and a second more for each crossing.
  void JokerClicked(bool isEndOfGame);

  ColorMaster_Question* CurrentQuestion() const { return _currentQuestion.Get(); }
  COLOR CurrentColor() const { return _currentColor; }
  float MoveTime() const { return static_cast<float>(_moveTenths) / 10; }

 private:
  /// The move time shortens while it is 1 s or more, down to 0.9 s after 21 right answers.
  static constexpr int kShortestToShortenTenths = 10;

  void Next();
  void NewQuestion();
  void EndLevel();
  void EndHelp();
  void SetInteractable(bool isInteractable) const;
  ColorMaster_Question& AddQuestion(GameObject& lane, Vec2 at);

  Parts _parts;
  Ref<ColorMaster_Question> _currentQuestion;
  GameObject& _lane;
  Vec2 _standingPlace;
  COLOR _currentColor = COLOR::Red;
  /// A second more for each continue, in tenths, so that 21 steps of 0.1 from 3 land on 0.9 exactly.
  int _moveTenths = 30;
  /// Between a right answer and the next card, when a press answers nothing.
  bool _isAwaitingCard = false;
};

}  // namespace zv::color_master
