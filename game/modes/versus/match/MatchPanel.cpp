/*
 * Builds the panel that covers a versus game between the player's rounds: the face-off, one row
 * for each round, a line of information and the joker animation. It also writes the steps that the
 * controller tells and the clips that it triggers. The animator and the controller sit on the
 * canvas, while the panel below it is what gets hidden during the player's rounds.
 */
#include "game/modes/versus/match/MatchPanel.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/modes/hub/jokers/JokerTemplates.h"
#include "game/modes/versus/FaceOff.h"

namespace zv::versus {
namespace {

// Heights above the middle of the content area.
constexpr float kTitleY = 760;
constexpr float kFaceOffY = 490;
// The rows' middles lie at 80, -140 and -360. The last row ends at -470, above the information
// line, which begins at -510.
constexpr float kFirstRoundY = 80;
constexpr float kRoundPitch = 220;
constexpr float kInformationY = -590;
constexpr float kExtraJokerY = -760;
constexpr float kImpactTime = 0.35f;

// The step without a text puts the score on the card, so it comes before the line that names the
// score, and "Your turn!" comes after it to know whether the match is over. A rival's turn takes
// 4.3 to 5.7 seconds, or 0.9 less when it ends the match. The player's turn needs no filler bar,
// since that score is already known.
MatchTexts TextsOf(const VersusRules& rules) {
  return {
      .opponentTurn = {{.textToShow = "Your rival is " + rules.rivalActivity + "…",
                        .duration = 1.8f,
                        .randomExtra = 1.4f,
                        .showFillerBar = true},
                       {.duration = 0.2f},
                       {.textToShow = "Your rival scored {0}", .duration = 1.4f},
                       {.textToShow = "Your turn!", .duration = 0.9f, .dontShowOnLastTurn = true}},
      .userTurn = {{.duration = 0.2f}, {.textToShow = "You scored {0}", .duration = 1.4f}},
      .win = {{.textToShow = "<color=#3DDC97>You won the match!</color>", .duration = 1.8f}},
      .lose = {{.textToShow = "<color=#FF7A70>Your rival won</color>", .duration = 1.6f},
               {.textToShow = "Better luck next time!", .duration = 1.3f}},
  };
}

// Enlarges the winner, and shrinks and dims the loser. The clip is returned so that the caller can
// add to it, as "Win" does with its confetti.
AnimationClip& AddVerdict(Animator& animator, std::string name, GameObject& winner, GameObject& loser) {
  return animator.AddClip(std::move(name), 0.5f)
      .Scale(winner, {{0, 1}, {0.5f, 1.15f, Ease::OutBack}})
      .Scale(loser, {{0, 1}, {0.3f, 0.85f}})
      .Opacity(loser, {{0, 1}, {0.3f, 0.6f}});
}

Animator& BuildAnimator(GameObject& panel, const FaceOff& faceOff, GameObject& board) {
  // Placed on the parent because the controller deactivates the panel, and the animator should not
  // be switched off with it.
  auto& animator = panel.Parent()->Add<Animator>();
  faceOff.Clash(animator.AddClip("Open", 1.2f), kImpactTime)
      .Opacity(board, {{0.7f, 0}, {1.1f, 1}})
      .LocalY(board, {{0.7f, -80}, {1.1f, 0, Ease::OutCubic}})
      .EventAt(kImpactTime, "0")
      .EventAt(kImpactTime + 0.25f, "1");
  // The player sees the round's end for a moment before the panel covers it.
  animator.AddClip("OpenFast", 0.5f).Opacity(panel, {{0.25f, 0}, {0.5f, 1}});
  animator.AddClip("Close", 0.25f).Opacity(panel, {{0, 1}, {0.25f, 0}});
  AddVerdict(animator, "Lose", faceOff.rival, faceOff.player);
  // The confetti is created once, while the animator is built, and the callback only plays it.
  AddVerdict(animator, "Win", faceOff.player, faceOff.rival).CallAt(0, [&confetti = kit::Confetti(panel)] {
    confetti.Play();
  });
  return animator;
}

}  // namespace

ChallengeUiController& BuildMatchPanel(MiniGameManager& game) {
  // The game must be in the catalogue and have versus rules, as neither is checked. The controller
  // keeps a reference to this entry, not a copy.
  const GameEntry& entry = *Catalogue::Find(game.GameType());
  GameObject& canvas = ui::CanvasNode(game.Object(), "Match", theme::kVersusOrder);
  GameObject& panel = kit::Scrim(canvas, kInk).Object();
  GameObject& content = kit::ContentArea(panel);
  kit::Label(content, "Game", Place::MiddleRow(kTitleY, 90, theme::kMargin), entry.name, 60, ColorOf(entry.category));
  const FaceOff faceOff = FaceOff::AddTo(content, kFaceOffY);

  // One parent for the rows, so that "Open" can fade and move them together.
  GameObject& board = ui::Node(content, "Rounds");
  std::vector<TurnBasedCircleController*> rounds;
  for (int i = 0; i < Match::kTotalTurnCount; ++i) {
    GameObject& row =
        ui::Node(board, "Round" + std::to_string(i + 1), Place::MiddleRow(kFirstRoundY - i * kRoundPitch, kRoundPitch));
    // The rows own these components; the controller only receives pointers, in the order of play.
    rounds.push_back(&row.Add<TurnBasedCircleController>(i + 1));
  }
  Text& information = kit::Label(content, "Information", Place::MiddleRow(kInformationY, 160, 90), "", 64);

  const ChallengeUiController::Parts parts{.panel = panel,
                                           .animator = BuildAnimator(panel, faceOff, board),
                                           .finishExtraJokerAnimation = BuildExtraJoker(content, {0, kExtraJokerY}),
                                           .informationText = information,
                                           .rivalNameText = faceOff.rivalName,
                                           .rounds = rounds};
  // On the canvas, so that the controller stays active while the panel is hidden. The match does
  // not begin until Initialize is called.
  return canvas.Add<ChallengeUiController>(game, entry, TextsOf(*entry.versus), parts);
}

}  // namespace zv::versus
