/*
 * Keeps two saved counters, one of game starts and one of retries that came late enough to ask,
 * and derives from them when the overlay opens.
 */
#include "game/framework/prompts/RateUsManager.h"

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/Saved.h"

namespace zv {
namespace {

constexpr SavedInt kSessions{"__RATEUSSESSION__"};
constexpr SavedInt kAttempts{"__RATEUSIOSATTEMPTCOUNT__"};

}  // namespace

int RateUsManager::SessionCount() { return kSessions.Get(); }

void RateUsManager::OnLevelSessionCompleted(bool showIfPossible) {
  if (!showIfPossible) return kSessions.Add(1);
  // With ShowRateUsAfterLevel at 5, a count of 4 is enough. Retries before that leave the attempt
  // counter alone.
  if (SessionCount() + 1 < GameConfig::ShowRateUsAfterLevel()) return;

  const int attempt = kAttempts.Get();
  kAttempts.Add(1);
  const int period = GameConfig::RateUsShowInEachXCall();
  // With a period of 3, attempts 0, 3 and 6 open the overlay. A period of 0 would be a division by
  // zero, so it is handled apart and lets only attempt 0 through.
  if ((period == 0 ? attempt : attempt % period) == 0) {
    UIManager::Instance->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
  }
}

}  // namespace zv
