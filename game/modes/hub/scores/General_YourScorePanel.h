#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace zv {

/// The live score during play and, in its place at the end, a result that is not a new best.
class General_YourScorePanel : public Component {
 public:
  struct Parts {
    Text& inGameScore;
    GameObject& container;  ///< The result, with its text.
    Text& text;
  };

  explicit General_YourScorePanel(const Parts& parts) : _parts(parts) {}

  /// Shows the live score. It pops for a point, but not while it runs like a meter or a clock.
  void UpdateScore(std::string scoreText);
  void ShowYourScore(std::string scoreText);
  void HideYourScore();
  void OpenInGameScore() { _parts.inGameScore.Object().SetActive(true); }
  void CloseInGameScore() { _parts.inGameScore.Object().SetActive(false); }
  /// Closes it and forgets it, so that the next score pops in.
  void ClearInGameScore() {
    CloseInGameScore();
    _parts.inGameScore.SetText("");
  }

 private:
  Parts _parts;
  float _lastChangeTime = 0;
};

}  // namespace zv
