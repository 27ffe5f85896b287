/*
 * Lays out the versus screen and times its search. The face-off stands at the top, the game's card
 * below it and the Start key at the bottom, and the search arc occupies the rival's place until
 * the rival appears. The animator's events tell the controller when to fill in the texts and when
 * to accept presses, so the times here also order its work.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/kit/Widgets.h"
#include "game/modes/versus/FaceOff.h"
#include "game/modes/versus/lobby/LobbyTemplates.h"

namespace zv::versus {
namespace {

constexpr float kFaceOffY = 370;
constexpr float kGameCardY = -220;
constexpr float kGameShownTime = 0.3f;
// The search sound, which the controller starts at 0.7 seconds, fades out from this moment too,
// because it is stopped along with the naming of the rival.
constexpr float kRivalFoundTime = 2.4f;
constexpr float kReadyTime = 2.7f;

/// An arc that spins round the rival's empty place.
GameObject& BuildSearch(GameObject& content, const FaceOff& faceOff) {
  // Takes the rival's own position, so that the rival later grows exactly where the search
  // vanishes.
  GameObject& search = Avatar(content, "Search", faceOff.rival.LocalPosition(), 260, kRaised);
  GameObject& arc = ui::Node(search, "Arc", Place::Fill(-22))
                        .Add<Image>(kCoral)
                        .SetCircle()
                        .SetOutline(14)
                        .SetFill(FillMode::Clockwise, 0.3f)
                        .Object();
  kit::Label(search, "Status", Place::Bottom({0, -66}, {420, 90}), "Searching…", theme::kBodyText, kMuted);
  // A full turn ends where it began, so the loop shows no jump.
  Tween::RotateBy(arc, kForward, -360, 0.8f).Loop();
  return search;
}

}  // namespace

TournamentMode_SetScreen::Parts BuildVersusScreen(GameObject& root) {
  root.Add<Canvas>(theme::kVersusOrder);
  GameObject& content = kit::ContentArea(kit::Scrim(root, kInk).Object());
  Key& close = kit::IconKey(content, "BackButton", kit::CornerPlace(kit::Corner::TopLeft), "arrow_back");
  kit::Label(content, "Title", Place::TopRow(-theme::kCornerInset + Key::kLip / 2, 130, 220), "Versus",
             theme::kTitleText, kSky);
  const FaceOff faceOff = FaceOff::AddTo(content, kFaceOffY);
  GameObject& search = BuildSearch(content, faceOff);

  GameObject& card = kit::Card(content, "Game", Place::MiddleRow(kGameCardY, 340, theme::kMargin)).Object();
  Image& icon = kit::IconTile(card, "Icon", Place::Left({170, 0}, Vec2(260)));
  Text& name = kit::Label(card, "Name", Place::Fill({350, 160, 40, 50}), "", theme::kTitleText)
                   .SetAlign(Align::Left)
                   .SetWrap(false);
  kit::Label(card, "Rules", Place::Fill({350, 70, 40, 190}), "Best of three rounds", theme::kBodyText, kMuted)
      .SetAlign(Align::Left);
  Key& start =
      ui::AddKey(content, "StartButton", Place::BottomRow(160, 200, theme::kMargin), kMint).SetLabel("Start", 88);

  auto& animator = root.Add<Animator>();
  // The search shrinks away from 2.25 to 2.4 seconds, and the rival grows in its place from 2.4 to
  // 2.7, so the two do not overlap. The keys grow along with the rival and are unlocked at 2.7,
  // when they have reached full size.
  animator.AddClip("Play", kReadyTime)
      .Opacity(root, {{0, 0}, {theme::kEaseTime, 1}})
      .Scale(card, {{kGameShownTime, 0}, {kGameShownTime + 0.3f, 1, Ease::OutBack}})
      .Scale(search, {{kRivalFoundTime - 0.15f, 1}, {kRivalFoundTime, 0, Ease::InQuad}})
      .Scale(faceOff.rival, {{kRivalFoundTime, 0}, {kReadyTime, 1, Ease::OutBack}})
      .Scale(start.Object(), {{kRivalFoundTime, 0}, {kReadyTime, 1, Ease::OutBack}})
      .Scale(close.Object(), {{kRivalFoundTime, 0}, {kReadyTime, 1, Ease::OutBack}})
      .EventAt(kGameShownTime, "SetGame")
      .EventAt(kRivalFoundTime, "SetopponentName")
      .EventAt(kReadyTime, "EnableClick");
  // Fades the content but not the root, so the scrim goes on covering the game beneath while the
  // match loads.
  animator.AddClip("Start", 1)
      .Scale(faceOff.sign, {{0, 1}, {0.5f, 1.5f, Ease::OutBack}})
      .Opacity(content, {{0.6f, 1}, {0.95f, 0}});
  // Undoes "Start" after a failed load: the sign returns from 1.5 to its normal size, and the
  // content fades back in.
  animator.AddClip("Ready", theme::kEaseTime)
      .Scale(faceOff.sign, {{0, 1}})
      .Opacity(content, {{0, 0}, {theme::kEaseTime, 1}});
  // Fades the root, scrim included, to uncover what lies beneath.
  animator.AddClip("Out", theme::kEaseTime)
      .Opacity(root, {{0, 1}, {theme::kEaseTime, 0}})
      .EventAt(theme::kEaseTime, "Closed");
  // In the order of Parts. Start and close share a type, as do the two texts, so the compiler
  // would not notice a swap.
  return {animator, start, close, faceOff.rivalName, name, icon};
}

}  // namespace zv::versus
