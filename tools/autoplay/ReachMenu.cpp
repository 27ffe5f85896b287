/*
 * Waits out the loading screen, answering a consent prompt on the way.
 */
#include <stdexcept>

#include "tools/autoplay/Journey.h"

namespace zv::autoplay {

void ReachMenu(Harness& hands) {
  const auto asksForConsent = [&] { return hands.Find("ContinueButton") != nullptr; };
  const auto isClear = [&] { return !hands.Find("LoadingScreen") && !asksForConsent(); };
  hands.StepUntil([&] { return asksForConsent() || isClear(); });
  if (asksForConsent()) hands.Press("ContinueButton");
  // After a press this also waits for the consent button itself to go.
  if (!hands.StepUntil(isClear)) throw std::runtime_error("The loading screen does not go");
}

}  // namespace zv::autoplay
