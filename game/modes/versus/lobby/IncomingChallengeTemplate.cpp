/*
 * Builds the challenge card with its rival, countdown ring and two keys, and the clips that slide
 * it in and out from above. The controller receives the parts it drives and follows the clips
 * through their events.
 */
#include "engine/ui/Canvas.h"
#include "game/kit/Widgets.h"
#include "game/modes/versus/FaceOff.h"
#include "game/modes/versus/lobby/LobbyTemplates.h"

namespace zv::versus {
namespace {

constexpr float kCardHeight = 420;
// The card's middle, measured from the top: -20 - 210 = -230, which leaves a gap of 20 above the
// card.
constexpr float kShownY = -20 - kCardHeight / 2;
constexpr float kHiddenY = kCardHeight;
constexpr float kSlideTime = 0.3f;

}  // namespace

// The card covers only the top keys and the score, so a game that has begun can be played on beneath it.
IncomingChallengePanel_Controller::Parts BuildIncomingChallenge(GameObject& root) {
  // One below the versus screen's order, so that the screen opened by an accept lies over the card
  // while it is still sliding out.
  root.Add<Canvas>(theme::kVersusOrder - 1);
  GameObject& card = kit::Card(kit::ContentArea(root), "Card", Place::TopRow(kShownY, kCardHeight, 30), kBoard)
                         .SetBlocksTouches()
                         .Object();
  kit::Card(card, "Frame", Place::Fill(), kCoral).SetOutline(5);
  GameObject& avatar = Avatar(card, "Rival", {-380, 90}, 150, kCoral);
  // The negative inset makes the ring reach 20 beyond the avatar on each side. The controller
  // drives its fill from 1 to 0.
  Image& timer = ui::Node(avatar, "Timer", Place::Fill(-20))
                     .Add<Image>(kAmber)
                     .SetCircle()
                     .SetOutline(11)
                     .SetFill(FillMode::Anticlockwise);
  Text& name = kit::Label(card, "Name", Place::Fill({260, 295, 40, 35}), "", theme::kButtonText)
                   .SetAlign(Align::Left)
                   .SetWrap(false);
  kit::Label(card, "Dare", Place::Fill({260, 225, 40, 125}), "challenges you to a match!", theme::kBodyText, kMuted)
      .SetAlign(Align::Left);
  Key& cancel = ui::AddKey(card, "DeclineButton", Place::Bottom({-242, 104}, {456, 140})).SetLabel("Not now", 60);
  Key& accept = ui::AddKey(card, "AcceptButton", Place::Bottom({242, 104}, {456, 140}), kMint).SetLabel("Accept", 60);

  auto& animator = root.Add<Animator>();
  animator.AddClip("Open", kSlideTime)
      .LocalY(card, {{0, kHiddenY}, {kSlideTime, kShownY, Ease::OutBack}})
      .EventAt(kSlideTime / 2, "PlaySwordSound");
  // "Closed" must stay at the clip's end: the controller destroys the object on it, which would
  // cut the slide short if it came sooner.
  animator.AddClip("Close", kSlideTime)
      .LocalY(card, {{0, kShownY}, {kSlideTime, kHiddenY, Ease::InQuad}})
      .EventAt(kSlideTime, "Closed");
  // The order is that of Parts. Both keys bind to a Button&, so swapping them would still compile
  // and would turn a decline into an accept.
  return {animator, accept, cancel, name, timer};
}

}  // namespace zv::versus
