/*
 * Builds the countdown note and the two clips that move it, and returns the animator for the
 * caller to play. The enter clip shows the note, slides it in and runs the dial down, then passes
 * on to the exit clip, which fades and hides it. A touch can start the same exit clip early.
 */
#include "sdk/ads/no_touch/AdCountdown.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Palette.h"
#include "services/overlay/SortOrders.h"

namespace zv::sdk::AdCountdown {
namespace {

constexpr float kCount = 3;
constexpr float kExitTime = 0.15f;
constexpr float kRestY = 340;

}  // namespace

Animator& Build(GameObject& parent, float seconds) {
  GameObject& safe = ui::Node(ui::CanvasNode(parent, "Canvas", services::sort_order::kAdCountdown), "SafeArea");
  safe.Add<SafeArea>();
  GameObject& note = ui::Node(safe, "CountDownParent", Place::Bottom({0, kRestY}, {720, 190}));
  note.Add<Image>(kRaised).SetCircle();
  ui::Node(note, "Title", Place::Fill({200, 88, 50, 26})).Add<Text>("Ad break", 60, kChalk).SetAlign(Align::Left);
  ui::Node(note, "Hint", Place::Fill({200, 32, 50, 104}))
      .Add<Text>("Touch to keep playing", 40, kMuted)
      .SetAlign(Align::Left);

  GameObject& dial = ui::Node(note, "Dial", Place::Left({95, 0}, {140, 140}));
  dial.Add<Image>(kInk).SetCircle();
  Image& ring = ui::Node(dial, "Ring").Add<Image>(kAmber).SetCircle().SetOutline(12).SetFill(FillMode::Clockwise);
  Text& number = ui::Node(dial, "Number").Add<Text>("", 76, kChalk);
  // Hidden until the enter clip switches it on at time 0.
  note.SetActive(false);

  // The slide gets whatever the count leaves over: with 5 seconds it takes 2, and the count the
  // last 3. `seconds` must therefore be greater than kCount.
  const float enterTime = seconds - kCount;
  // Sits on the safe area and not on the note, which the clips switch on and off. The callbacks
  // refer to the nodes themselves, so these must live as long as the clips can play.
  Animator& animator = safe.Add<Animator>();
  animator.AddClip(kEnterClip, seconds)
      .CallAt(0, [&note] { note.SetActive(true); })
      .LocalY(note, {{0, kRestY - 120}, {enterTime, kRestY, Ease::OutBack}})
      .Opacity(note, {{0, 0}, {enterTime, 1}})
      .Value(dial, {{enterTime, kCount}, {seconds, 0, Ease::Linear}},
             [&ring, &number](float left) {
               ring.SetFillAmount(left / kCount);
               // Rounded up and held at 1 or more: 2.4 left shows "3" with the ring at 0.8, and
               // the last instant shows "1", not "0".
               number.SetText(std::to_string(static_cast<int>(std::max(1.0f, std::ceil(left)))));
             })
      .Then(kTouchExitClip);
  animator.AddClip(kTouchExitClip, kExitTime).Opacity(note, {{0, 1}, {kExitTime, 0}}).CallAt(kExitTime, [&note] {
    note.SetActive(false);
  });
  return animator;
}

}  // namespace zv::sdk::AdCountdown
