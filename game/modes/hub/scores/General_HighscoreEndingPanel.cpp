/*
 * Fills in the new best and the score to compare it with, then brings in the panel, the trophy and
 * the confetti.
 */
#include "game/modes/hub/scores/General_HighscoreEndingPanel.h"

#include "engine/core/TextFormat.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"

namespace zv {
namespace {

constexpr float kTrophyTime = 0.9f;

}  // namespace

void General_HighscoreEndingPanel::Show(float score, MiniGameTypes gameType) {
  const GameDataClass& data = GameDataManager::GameData();
  const std::string_view format = data.GetScoreFormat(gameType);
  _parts.scoreText.SetText(FormatText(format, score));
  // Formatted twice: the inner call writes the score in the game's own format, and the outer one
  // puts that text into the sentence.
  _parts.newBestScore.SetText(
      FormatText("Only 1% can beat {0}!", FormatText(format, data.GetDiamondScoreRange(gameType))));

  kit::PopIn(Object(), theme::kQuick).SetEase(Ease::InQuad);
  // The delay equals the panel's own time, so the trophy's bounce starts once the panel is in.
  kit::PopIn(_parts.trophy, kTrophyTime).SetEase(Ease::OutElastic).SetDelay(theme::kQuick);
  _parts.confetti.Play();
}

void General_HighscoreEndingPanel::Hide() {
  Object().SetActive(false);
  _parts.confetti.Stop();
  _parts.confetti.Clear();
}

}  // namespace zv
