/*
 * Builds the hub's whole tree for one game and ties it together. The game's entry decides what is
 * built: a game that can be continued gets an offer panel and a result placed higher, and a tap
 * panel is added only where the entry asks for one. The finished widgets are gathered in Parts and
 * given to the controller, which is added last because it subscribes to their events as it is
 * constructed.
 */
#include "game/modes/hub/Hub.h"

#include "engine/ui/Canvas.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/modes/daily/DailyChallengeLevelEndUiController.h"
#include "game/modes/daily/DailyChallengeTopUiController.h"
#include "game/modes/hub/buttons/ButtonTemplates.h"
#include "game/modes/hub/jokers/JokerTemplates.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"
#include "game/modes/hub/scores/ScoreTemplates.h"

namespace zv {
namespace {

// The result's score lies this far above the middle of the content area; the rest is measured from that score.
constexpr float kResultY = 120;
// The result moves up by 95 to make room for the offer below it. The share key, measured from the
// result, lands at 215 - 340 = -125 in the content area, against 120 - 400 = -280 without an
// offer.
constexpr float kResultYAboveOffer = 215;
constexpr float kShareY = -400;
constexpr float kShareYAboveOffer = -340;
// Lower after a new best, since the share key then opens between the result and the offer. At -340
// and 150 high, that key reaches down to -415.
constexpr RewardedContinueController::Layouts kOfferLayouts{.highscoreY = -610, .normalY = -520};
constexpr Vec2 kExtraJokerFromShare{290, 10};

/// Dark enough for chalk to read on, while the scene still shows through. Over a light scene, ink would come out grey.
Color DimmerFor(Color background) { return IsLight(background) ? Color::Hex(0x02072A, 0.9f) : kInk.WithAlpha(0.82f); }

}  // namespace

EndChallenge_UIController& BuildHub(MiniGameManager& game, const GameEntry& entry) {
  const bool hasOffer = entry.jokers.continues;
  const Vec2 shareAt{0, hasOffer ? kShareYAboveOffer : kShareY};

  GameObject& canvas = ui::CanvasNode(game.Object(), "Hub", theme::kHubOrder);
  GameObject& scrim = kit::Scrim(canvas, DimmerFor(entry.background)).Object();
  // Hidden until ShowEndUI fades it in; a continue hides it again.
  scrim.SetActive(false);
  auto* tapToContinue = entry.jokers.tapToContinue ? &BuildTapToContinue(canvas) : nullptr;
  ParticleSystem& confetti = kit::Confetti(canvas);
  GameObject& content = kit::ContentArea(canvas);
  GameObject& result =
      ui::Node(content, "Result", Place::Center({0, hasOffer ? kResultYAboveOffer : kResultY}, {960, 480}));

  // The initialisers run in the order written, which has to match the order of the members in
  // Parts. Moving a member therefore also changes the order in which the widgets are created.
  const EndChallenge_UIController::Parts parts{
      .levelEndUiBg = scrim,
      .leaderBoard = ui::Node(result, "Leaderboard").Add<General_LeaderboardBehaviour>(entry.type),
      .highScore = BuildHighScore(content, entry.background),
      .yourScore = BuildYourScore(content, result, entry),
      .highscoreEndingPanel = BuildNewBest(result, confetti, hasOffer),
      .backToMainMenuButton = BuildMenuButton(content, game),
      .tryAgainButton = BuildRetryButton(content),
      .nextChallengeButton = BuildNextButton(content, game),
      .shareController = BuildShareButton(result, shareAt, game),
      .jokerButton = BuildJokerButton(content),
      .extraJokerGainedAnimation = BuildExtraJoker(result, shareAt + kExtraJokerFromShare),
      .continuePanel = hasOffer ? &BuildContinueOffer(result, kOfferLayouts) : nullptr,
      .tapToRestartPanel = tapToContinue,
      .dailyChallengeTopUi = daily::DailyChallengeTopUiController::AddTo(content, entry.background),
      .dailyChallengeLevelEndUi = daily::DailyChallengeLevelEndUiController::AddTo(result, confetti)};
  return canvas.Add<EndChallenge_UIController>(game, entry.jokers, parts);
}

}  // namespace zv
