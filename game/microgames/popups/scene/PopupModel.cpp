/*
 * Builds the nodes of a reward popup and the animation clips that move them. AddPopup makes the
 * screen, card and showcase, then the buttons the look asks for, and gathers them twice: in Parts
 * for the clips, and in the settings and PopupParts for the popup component. The clips come last,
 * because they refer to nodes made in the earlier steps. Their closing events, FinishWatched and
 * FinishUnwatched, are what RewardPopup waits for.
 */
#include "game/microgames/popups/scene/PopupModel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"

namespace zv::popups {
namespace {

constexpr float kStartTime = 0.45f;
constexpr float kIdleTime = 1.6f;
// Seconds until the Finish event. The fades in the Open clips start 0.25 s earlier, at the
// literals 0.95 and 1.45, so those have to move along with kOpenTime and kGiftOpenTime.
constexpr float kOpenTime = 1.2f;
constexpr float kGiftOpenTime = 1.7f;
constexpr float kCloseTime = 0.3f;
constexpr Vec2 kShowcaseSize{620, 620};
constexpr Color kGlow = Color::Hex(0x3A4588);

// The nodes that the clips move. AddShowcase fills `item` for every kind of showcase, but `lid`
// and `box` only for GiftBox, so only the gift's clips may use those two.
struct Parts {
  GameObject& screen;
  GameObject& card;
  GameObject& showcase;
  GameObject* item = nullptr;
  GameObject& buttons;
  GameObject* lid = nullptr;
  GameObject* box = nullptr;
  Text* name = nullptr;
};

void Cheer(GameObject& showcase) {
  SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  kit::Burst(showcase, Vec3(0), kAmber, 420, 22);
  kit::Ripple(showcase, Vec3(0), kChalk, 380);
}

// Keys are pairs of seconds and value, some with an ease. Each clip begins at the values the one
// before it leaves behind, so a changed end value needs the same change in the next clip's first
// key.
void AddClips(Animator& animator, const Parts& parts, Showcase showcase) {
  const bool isGift = showcase == Showcase::GiftBox;
  AnimationClip& start = animator.AddClip("Start", kStartTime)
                             .CallAt(0, [] { SoundManager::PlayOneShot(SoundTypes::FindCenter_Pop); })
                             .Opacity(parts.screen, {{0, 0}, {theme::kQuick, 1}})
                             .Scale(parts.card, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}})
                             .Scale(parts.showcase, {{0, 0}, {0.1f, 0}, {kStartTime, 1, Ease::OutBack}})
                             .Scale(parts.buttons, {{0, 0}, {0.25f, 0}, {kStartTime, 1, Ease::OutBack}})
                             .Then("Idle");
  // The gift stays a secret: its item is held at scale 0 and its name at opacity 0. The gift's
  // Idle touches neither, so both stay hidden until Open brings them up.
  if (isGift) start.Scale(*parts.item, {{0, 0}});
  if (parts.name) start.Opacity(parts.name->Object(), {{0, isGift ? 0.0f : 1.0f}});

  if (isGift) {
    // The box rests for 1.1 s, then wobbles for half a second. It starts and ends at 0 degrees, so
    // the loop does not jump.
    animator.AddClip("Idle", kIdleTime)
        .Turn(*parts.box, {{0, 0}, {1.1f, 0}, {1.2f, -7}, {1.3f, 6}, {1.4f, -4}, {1.5f, 2}, {kIdleTime, 0}})
        .Loop();
  } else {
    // A slow pulse, up to 1.06 at 0.8 s and back to 1 at 1.6 s, where the loop joins without a
    // step.
    animator.AddClip("Idle", kIdleTime).Scale(*parts.item, {{0, 1}, {kIdleTime / 2, 1.06f}, {kIdleTime, 1}}).Loop();
  }

  if (isGift) {
    // The box shakes until 0.24 s, the lid flies up from 0.25 s, and the item grows from 0.3 s,
    // together with the cheer. The box has faded by 0.55 s and the name is readable by 0.75 s.
    // Everything then holds until 1.45 s, so that the player can see what was won.
    animator.AddClip("Open", kGiftOpenTime)
        .CallAt(0, [] { SoundManager::PlayOneShot(SoundTypes::MemoryChallenge_Click); })
        .Scale(parts.buttons, {{0, 1}, {0.15f, 0}})
        .Turn(*parts.box, {{0, 0}, {0.08f, -8}, {0.16f, 8}, {0.24f, 0}})
        .LocalY(*parts.lid, {{0, 0}, {0.25f, 0}, {0.6f, 420, Ease::OutQuad}})
        .Turn(*parts.lid, {{0, 0}, {0.25f, 0}, {0.6f, 35}})
        .Opacity(*parts.lid, {{0, 1}, {0.45f, 1}, {0.6f, 0}})
        .Opacity(*parts.box, {{0, 1}, {0.35f, 1}, {0.55f, 0}})
        .CallAt(0.3f, [&showcase = parts.showcase] { Cheer(showcase); })
        .Scale(*parts.item, {{0, 0}, {0.3f, 0}, {0.6f, 1.25f, Ease::OutBack}, {0.8f, 1}})
        .Opacity(parts.name->Object(), {{0, 0}, {0.55f, 0}, {0.75f, 1}})
        .Scale(parts.card, {{0, 1}, {1.45f, 1}, {kGiftOpenTime, 0.85f}})
        .Opacity(parts.screen, {{0, 1}, {1.45f, 1}, {kGiftOpenTime, 0}})
        .EventAt(kGiftOpenTime, "FinishWatched");
  } else {
    // The item is already in view, so the cheer comes at once and the item leaps from 1 to 1.3,
    // then settles at 1.1.
    animator.AddClip("Open", kOpenTime)
        .CallAt(0, [&showcase = parts.showcase] { Cheer(showcase); })
        .Scale(parts.buttons, {{0, 1}, {0.15f, 0}})
        .Scale(*parts.item, {{0, 1}, {0.2f, 1.3f, Ease::OutBack}, {0.5f, 1.1f}})
        .Scale(parts.card, {{0, 1}, {0.95f, 1}, {kOpenTime, 0.85f}})
        .Opacity(parts.screen, {{0, 1}, {0.95f, 1}, {kOpenTime, 0}})
        .EventAt(kOpenTime, "FinishWatched");
  }

  // The buttons need no keys of their own here: they are children of the card, and go with it.
  animator.AddClip("Close", kCloseTime)
      .CallAt(0, [] { SoundManager::PlayOneShot(SoundTypes::ButtonPress, {.pitch = 0.8f}); })
      .Scale(parts.card, {{0, 1}, {kCloseTime, 0.85f, Ease::InQuad}})
      .Opacity(parts.screen, {{0, 1}, {kCloseTime, 0}})
      .EventAt(kCloseTime, "FinishUnwatched");
}

/// Returns the image of the item, which the popup fills.
Image& AddShowcase(GameObject& showcase, Showcase kind, Parts& parts) {
  // The negative inset lets the rays spill over the showcase: 620 + 2 * 120 = 860 across, while
  // the glow is only 620 - 2 * 110 = 400.
  kit::Picture(showcase, "Rays", Place::Fill(-120), "popups/rays", kAmber.WithAlpha(0.35f));
  kit::Card(showcase, "Glow", Place::Fill(110), kGlow).SetCircle();
  if (kind == Showcase::Character) {
    kit::Picture(showcase, "Character", Place::Center({-10, -70}, Vec2(400)), "spike_bounce/penguin");
  }
  const Place itemPlace = kind == Showcase::Character ? Place::Center({-59, 98}, Vec2(216)) : Place::Fill(150);
  parts.item = &ui::Node(showcase, "Item", itemPlace);
  // On the penguin's head, which leans back.
  if (kind == Showcase::Character) parts.item->SetLocalEuler({0, 0, 16});
  Image& item = parts.item->Add<Image>();
  if (kind == Showcase::GiftBox) {
    // At 620 - 2 * 130 = 360 across, the box is larger than the item, which is 620 - 2 * 150 =
    // 320. The lid is the box's child, so it shares the wobble and needs only its own flight.
    parts.box = &kit::Picture(showcase, "Box", Place::Fill(130), "popups/gift_box").Object();
    parts.lid = &kit::Picture(*parts.box, "Lid", Place::Fill(), "popups/gift_lid").Object();
  }
  return item;
}

}  // namespace

PopupModel AddPopup(GameObject& root, const PopupLook& look) {
  GameObject& screen = AddScreen(root, "Popup", theme::kOverlayOrder);
  kit::Scrim(screen);
  GameObject& content = kit::ContentArea(screen);
  GameObject& card = kit::Card(content, "Card", Place::Center({0, 30}, {920, 1320}), kBoard).Object();
  kit::Label(card, "Title", Place::TopRow(-100, 110, theme::kMargin), look.title, theme::kTitleText, look.titleColor);
  GameObject& showcase = ui::Node(card, "Showcase", Place::Center({0, 160}, kShowcaseSize));
  GameObject& buttons = ui::Node(card, "Buttons");
  Parts parts{.screen = screen, .card = card, .showcase = showcase, .buttons = buttons};
  // This fills the item, box and lid of `parts`, which AddClips dereferences below, so it has to
  // run first.
  Image& picture = AddShowcase(showcase, look.showcase, parts);
  parts.name = &kit::Label(card, "ItemName", Place::Center({0, -215}, {800, 96}), "", 64);

  MicroGameSettings settings{.hideGamePanel = true};
  PopupParts popup{.mainObject = screen,
                   .animator = screen.Add<Animator>().Unscaled(),
                   .animEventTrigger = screen.Add<AnimEventTriggerDetector>(),
                   .changeableShowRewardedObjectImage = picture,
                   .changeableShowRewardedObjectName = parts.name,
                   .rays = showcase.Find("Rays")};
  // The rewarded and buy keys share this one place. A popup that has both must call OfferFor,
  // which shows one and hides the other.
  const Place offer = Place::Bottom({0, 230}, {720, 180});
  if (!look.rewardedLabel.empty()) {
    Key& rewarded = ui::AddKey(buttons, "RewardedButton", offer, kAmber);
    rewarded.SetIcon("smart_display").SetLabel(look.rewardedLabel, theme::kButtonText);
    settings.rewardedButton = &rewarded;
  }
  if (look.sells) {
    Key& buy = ui::AddKey(buttons, "BuyButton", offer, kMint);
    // OfferFor replaces this label with the prize when the popup sells for money.
    buy.SetLabel("0", theme::kButtonText);
    GameObject& coin =
        kit::Picture(*buy.Label()->Object().Parent(), "Coin", Place::Center(Vec2(88)), "ui/coin").Object();
    // First among its siblings, the coin comes before the price.
    coin.SetSiblingIndex(0);
    settings.buyMoneyButton = &buy;
    popup.moneyText = &buy;
  }
  Key& noThanks = ui::AddKey(buttons, "NoThanksButton", Place::Bottom({0, 70}, {460, 130}), kRaised);
  noThanks.SetLabel("No thanks", 52);
  settings.noThanksButton = &noThanks;

  // The callbacks in the clips bind to the showcase object itself and not to the local `parts`, so
  // they stay valid after this function returns.
  AddClips(popup.animator, parts, look.showcase);
  return {popup, settings};
}

}  // namespace zv::popups
