#pragma once

#include "engine/ui/Text.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {

class ParticleSystem;

/// Celebrates a new best.
class General_HighscoreEndingPanel : public Component {
 public:
  struct Parts {
    GameObject& trophy;
    Text& scoreText;
    Text& newBestScore;  ///< Names the score that only the very best beat.
    ParticleSystem& confetti;
  };

  explicit General_HighscoreEndingPanel(const Parts& parts) : _parts(parts) {}

  void Show(float score, MiniGameTypes gameType);
  void Hide();

 private:
  Parts _parts;
};

}  // namespace zv
