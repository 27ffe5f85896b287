/*
 * Builds the tray of tools in code and hands its pieces to ToolsetMicroGame as a ToolsetLook. The
 * slots are made first, since the tags, locks, celebration and clips all hang on them. The clip
 * and event names used here are the ones that ToolsetMicroGame triggers and listens for, so the
 * two must change together.
 */
#include "game/microgames/toolset/ToolsetScene.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/style/Key.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Widgets.h"
#include "game/microgames/toolset/ToolsetMicroGame.h"

namespace zv::toolset {
namespace {

constexpr float kSlot = 150;
constexpr float kPadding = 14;
// Comes to 168 by 478: a slot's width with slightly narrowed margins, and three slots in height
// with a full padding above and below.
constexpr Vec2 kTraySize{kSlot + 2 * kPadding - 10, kToolCount* kSlot + 2 * kPadding};
/// Its centre, from the top left corner of the content area: clear of the money counters above it.
constexpr Vec2 kTrayAt{22 + kTraySize.x / 2, -400 - kTraySize.y / 2};
// With its centre at -168 the tray's right edge lies at -84, wholly outside the left edge of the
// content area.
constexpr float kHiddenX = -kTraySize.x;
constexpr float kKeySize = 122;
constexpr float kTagHeight = 46;
constexpr Color kSelected = kAmber;
constexpr Color kRegular = kRaised.Darker(0.25f);
constexpr const char* kButtonNames[kToolCount] = {"FreeToolButton", "BuyToolButton", "RewardedToolButton"};

struct ToolSlot {
  GameObject& slot;
  Key& key;
  Image& picture;
  Image& frame;
};

ToolSlot AddSlot(GameObject& tray, int tool) {
  // Offsets run downwards from the tray's top: the slot centres are at -89, -239 and -389, so the
  // last slot ends at -464 and leaves the padding of 14 below it.
  const float y = -kPadding - kSlot / 2 - static_cast<float>(tool) * kSlot;
  GameObject& slot = ui::Node(tray, "Tool" + std::to_string(tool), Place::Top({0, y}, Vec2(kSlot)));
  // The frame is 140 wide round a key of 122, which leaves 9 on each side for it to show. Its
  // colour alone marks the tool in use, and ToolsetMicroGame repaints it.
  Image& frame = ui::Node(slot, "Frame", Place::Center({0, 12}, Vec2(kKeySize + 18)))
                     .Add<Image>(kRegular)
                     .SetRadius(36)
                     .SetOutline(8);
  Key& key = ui::AddKey(slot, kButtonNames[tool], Place::Center({0, 8}, {kKeySize, kKeySize + Key::kLip}), kChalk);
  key.SetRadius(28);
  Image& picture = ui::Node(key.Face(), "Picture", Place::Fill(4)).Add<Image>();
  return {slot, key, picture, frame};
}

GameObject& AddLock(GameObject& slot) {
  GameObject& lock = ui::Node(slot, "Lock", Place::TopRight({-6, -4}, Vec2(46))).Add<Image>(kInk).SetCircle().Object();
  kit::Symbol(lock, "Icon", Place::Fill(8), "lock", kChalk);
  return lock;
}

/// A ribbon over the foot of the key.
GameObject& AddTag(GameObject& slot, std::string name, Color color) {
  return ui::Node(slot, std::move(name), Place::Bottom({0, kTagHeight / 2 + 2}, {kTraySize.x - 10, kTagHeight}))
      .Add<Image>(color)
      .SetCircle()
      .Object();
}

Text& AddPrice(GameObject& tag, Color text, Color coinTint) {
  // The coin takes up 6 to 38 from the left edge, so the label begins at 40. The label stays empty
  // until ToolsetMicroGame writes the price on activation.
  kit::Picture(tag, "Coin", Place::Left({22, 0}, Vec2(32)), "ui/coin", coinTint);
  return kit::Label(tag, "Price", Place::Fill({40, 0, 6, 0}), "", 36, text);
}

/// Slides in from the edge, out again as it closes, and shows off a tool that it has just gained.
Animator& AnimatePanel(GameObject& tray, GameObject& bought, GameObject& rewarded) {
  auto& animator = tray.Add<Animator>().Unscaled();
  const float x = kTrayAt.x;
  animator.AddClip("Open", 0.35f)
      .LocalX(tray, {{0, kHiddenX}, {0.35f, x, Ease::OutBack}})
      .Opacity(tray, {{0, 0}, {0.2f, 1}});
  // The event sits at the very end, when the tray is hidden and faded out. ToolsetMicroGame
  // deactivates on it, so a clip without it would leave the closing unfinished.
  animator.AddClip("Close", 0.3f)
      .LocalX(tray, {{0, x}, {0.3f, kHiddenX, Ease::InBack}})
      .Opacity(tray, {{0.1f, 1}, {0.3f, 0}})
      .EventAt(0.3f, "Closed");
  // Begins and ends at a scale of 1, so the slot is left at its own size. It scales a slot and not
  // the tray, whose position and opacity belong to "Open" and "Close".
  const AnimationClip::Keys cheer{{0, 1}, {0.12f, 1.28f, Ease::OutQuad}, {0.5f, 1, Ease::OutBack}};
  animator.AddClip("BuyPaid", 0.5f).Scale(bought, cheer).CallAt(0, [] {
    SoundManager::PlayOneShot(SoundTypes::Score);
  });
  animator.AddClip("GetRewarded", 0.5f).Scale(rewarded, cheer).CallAt(0, [] {
    SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  });
  return animator;
}

/// A ring of light that bursts out of the rewarded tool.
Animator& AddCelebration(GameObject& slot) {
  GameObject& glow = ui::Node(slot, "Celebration", Place::Center(Vec2(kSlot)));
  ui::Node(glow, "Ring").Add<Image>(kAmber).SetCircle().SetOutline(12);
  for (int ray = 0; ray < 8; ++ray) {
    GameObject& arm = ui::Node(glow, "Ray" + std::to_string(ray), Place::Center(Vec2(kSlot)));
    // Each arm is a slot-sized square turned about its centre, with the spark at its top, so
    // turning the arm carries the spark round the ring: eight steps of 45 degrees, from 0 to 315.
    arm.SetLocalEuler({0, 0, 45.0f * static_cast<float>(ray)});
    ui::Node(arm, "Spark", Place::Top({0, 0}, {14, 34})).Add<Image>(kChalk).SetCircle();
  }
  // Keeps the burst out of sight until "Play" first sets the scale; afterwards the clip leaves it
  // at an opacity of 0.
  glow.SetLocalScale(0);
  // A separate animator lets the burst run together with "GetRewarded" on the panel's own, since
  // DoOnRewardedAdWatched triggers both at once.
  auto& animator = glow.Add<Animator>().Unscaled();
  animator.AddClip("Play", 0.7f)
      .Scale(glow, {{0, 0.4f}, {0.7f, 2, Ease::OutQuad}})
      .Turn(glow, {{0, 0}, {0.7f, 40}})
      .Opacity(glow, {{0, 1}, {0.2f, 1}, {0.7f, 0}});
  return animator;
}

MicroGameManager& Build(GameObject& root) {
  GameObject& main = ui::Node(root, "Main");
  GameObject& content = kit::ContentArea(ui::CanvasNode(main, "Canvas", theme::kBesidePlayOrder));
  Image& trayLook = kit::Card(content, "Tray", Place::TopLeft(kTrayAt, kTraySize), kBoard).SetRadius(44);
  GameObject& tray = trayLook.Object();
  // ToolSlot holds references, so a larger kToolCount will not compile until a slot is added here.
  // The pointer arrays in the look below would compile and hold a null for the new tool, so they
  // must be extended by hand.
  ToolSlot slots[kToolCount] = {AddSlot(tray, 0), AddSlot(tray, 1), AddSlot(tray, 2)};

  GameObject& available = AddTag(slots[1].slot, "PriceAvailable", kAmber);
  Text& priceAvailable = AddPrice(available, kInk, kWhite);
  GameObject& unaffordable = AddTag(slots[1].slot, "PriceLocked", kRaised);
  Text& priceLocked = AddPrice(unaffordable, kMuted, kMuted);
  // Both forms of the price go under one node because two independent switches act on them. Once
  // tool 1 is bought this node is turned off, and a later score change may still swap the forms
  // inside it without bringing the tag back.
  GameObject& priceTag = ui::Node(slots[1].slot, "PriceTag");
  available.SetParent(priceTag, false);
  unaffordable.SetParent(priceTag, false);
  GameObject& videoTag = AddTag(slots[2].slot, "VideoTag", kMint);
  kit::Symbol(videoTag, "Icon", Place::Center(Vec2(40)), "smart_display", kInk);

  Animator& celebration = AddCelebration(slots[2].slot);
  Animator& animator = AnimatePanel(tray, slots[1].slot, slots[2].slot);
  auto& relay = tray.Add<AnimEventTriggerDetector>();
  const ToolsetLook look{
      .rewardedObjectImages = {&slots[0].picture, &slots[1].picture, &slots[2].picture},
      .rewardedButton = slots[2].key,
      .buyMoneyButton = slots[1].key,
      .noThanksButton = slots[0].key,
      .locks = {nullptr, &AddLock(slots[1].slot), &AddLock(slots[2].slot)},
      .tags = {nullptr, &priceTag, &videoTag},
      .selectedFrameRenderers = {&slots[0].frame, &slots[1].frame, &slots[2].frame},
      .coinItemPriceAvailable = priceAvailable,
      .coinItemPriceLocked = priceLocked,
      .priceTagAvailable = available,
      .priceTagLocked = unaffordable,
      .animator = animator,
      .animEventTriggerDetector = relay,
      .rewardedAnimator = celebration,
      .regularColor = kRegular,
      .selectedColor = kSelected,
  };
  const MicroGameSettings settings{.stayOpen = true};
  return ui::Node(root, "Manager").Add<ToolsetMicroGame>(settings, main, look);
}

}  // namespace

MicroGameTemplate ToolsetScene() { return {"Toolset", Build}; }

}  // namespace zv::toolset
