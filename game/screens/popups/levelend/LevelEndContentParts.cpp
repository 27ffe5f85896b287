/*
 * Lays out the frame around a level-end content: a scrim, a touch area, a card and the animator
 * with its opening and closing clips. The clips end in events, and the content that listens to
 * them decides what comes next. ResultMark recolours and rewords the parts it was given.
 */
#include "game/screens/popups/levelend/LevelEndContentParts.h"

#include "engine/ui/Areas.h"
#include "game/kit/Widgets.h"

namespace zv {
namespace {

/// How long a lost level is left to sink in before its result comes.
constexpr float kFailDelay = 1;
constexpr float kOpenTime = 0.35f;
constexpr float kCloseTime = 0.2f;

// The clip holds its first values through the delay and then moves, so "WithDelay" lasts 1.35 s:
// hidden until 1 s, full size at 1.35 s. With a delay of 0 the first two keys coincide.
void AddOpening(Animator& animator, std::string name, float delay, GameObject& main, GameObject& card,
                const std::string& next) {
  const float end = delay + kOpenTime;
  AnimationClip& clip = animator.AddClip(std::move(name), end)
                            .Opacity(main, {{0, 0}, {delay, 0}, {delay + theme::kQuick, 1}})
                            .Scale(card, {{0, 0.6f}, {delay, 0.6f}, {end, 1, Ease::OutBack}})
                            .EventAt(end, "OnEnableFinished");
  if (!next.empty()) clip.Then(next);
}

}  // namespace

void ResultMark::Show(bool success) const {
  _disc.SetColor(success ? kMint : kCoral);
  _icon.SetName(success ? "check" : "close");
  _verdict.SetText(success ? "Completed" : "Failed");
}

ContentFrame AddContentFrame(GameObject& wrapper, Vec2 cardSize, const std::string& afterOpening) {
  GameObject& main = ui::Node(wrapper, "Main");
  kit::Scrim(main, kInk.WithAlpha(0.92f));
  GameObject& screen = ui::Node(main, "TapArea").Add<TouchArea>().Object();
  GameObject& content = kit::ContentArea(main);
  GameObject& card = kit::Card(content, "Card", Place::Center(cardSize), kBoard).Object();

  auto& animator = main.Add<Animator>().Unscaled();
  AddOpening(animator, "WithDelay", kFailDelay, main, card, afterOpening);
  AddOpening(animator, "WithoutDelay", 0, main, card, afterOpening);
  animator.AddClip("Close", kCloseTime)
      .Scale(card, {{0, 1}, {kCloseTime, 0.85f, Ease::InQuad}})
      .Opacity(main, {{0, 1}, {kCloseTime, 0}})
      .EventAt(kCloseTime, "OnDisableFinished");
  // Content is made before it is initialized, so it must stay unseen until an opening clip raises
  // the opacity.
  main.SetOpacity(0);
  return {main, screen, card, animator};
}

}  // namespace zv
