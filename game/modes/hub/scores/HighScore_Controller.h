#pragma once

#include <string_view>

#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"

namespace zv {

/// The best score at the top of the screen.
class HighScore_Controller : public Component {
 public:
  explicit HighScore_Controller(Text& highScoreText) : _highScoreText(highScoreText) {}

  void ShowHighScore(std::string_view format, float score) {
    _highScoreText.SetText(FormatText(format, score));
    Object().SetActive(true);
  }
  /// With `setEmpty` it stays on show, with a dash for the score.
  void HideHighScore(bool setEmpty) {
    if (setEmpty) _highScoreText.SetText("-");
    Object().SetActive(setEmpty);
  }

 private:
  Text& _highScoreText;
};

}  // namespace zv
