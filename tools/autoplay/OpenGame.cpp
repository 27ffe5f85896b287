#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/modes/menu/MainMenu_Controller.h"
#include "tools/autoplay/Journey.h"

namespace zv::autoplay {
namespace {

constexpr double kSlideSeconds = 0.35;
constexpr std::string_view kChallenge = "IncomingChallenge";
constexpr int kMostTaps = 3;
constexpr float kSwipeLength = 800;
constexpr int kSwipeFrames = 8;
/// The finger rests before it lifts, so that the list does not fly on.
constexpr int kRestFrames = 16;

/// Swipes up the list until the button can be pressed, or the list ends.
void ScrollTo(Harness& hands, std::string_view button) {
  const ScrollView& list = *hands.Get(button).GetInParents<ScrollView>();
  while (!hands.IsPressable(button) && list.Offset() < list.MaxOffset()) {
    const float before = list.Offset();
    const Vec2 start = hands.ScreenPosition(list.Object()) - Vec2(0, kSwipeLength / 2);
    std::vector<Vec2> points;
    for (int frame = 0; frame <= kSwipeFrames + kRestFrames; ++frame) {
      points.push_back(start + Vec2(0, kSwipeLength * std::min(frame, kSwipeFrames) / kSwipeFrames));
    }
    hands.Drag(points);
    // A list still gliding takes a press as a stop.
    hands.StepSeconds(kSlideSeconds);
    if (list.Offset() <= before) return;
  }
}

/// A rival's challenge that slides in over the menu covers the top of the game lists; a player who came for one game
/// answers it "Not now" first.
void DeclineAnyChallenge(Harness& hands) {
  if (!hands.Find(kChallenge)) return;
  hands.Press("DeclineButton");
  if (!hands.StepUntil([&] { return !hands.Find(kChallenge); }))
    throw std::runtime_error("the rival's challenge does not go when it is declined");
}

/// A coin bubble that floats over the menu may drift under the finger and take the press from a key; a player taps
/// again. A press is taken once the menu is busy with it.
void PressUntilTaken(Harness& hands, std::string_view key) {
  // The menu goes once the game that it loads is in.
  const Ref<const menu::MainMenu_Controller> menu = Scene::Root().GetInChildren<menu::MainMenu_Controller>();
  if (!menu) throw std::runtime_error("the main menu is not showing");
  for (int tap = 0; tap < kMostTaps; ++tap) {
    hands.Press(key);
    if (!menu || !menu->IsIdle()) return;
  }
  throw std::runtime_error(fmt::format("\"{}\" takes no press", key));
}

}  // namespace

void OpenGame(Harness& hands, MiniGameTypes type) {
  const std::string_view name = ToString(type);
  const GameEntry* entry = Catalogue::Find(type);
  if (!entry) throw std::runtime_error(fmt::format("the catalogue has no game \"{}\"", name));
  if (GameDataManager::GameData().IsLockedGame(type)) GameDataManager::GameData().AddNewUnlockedGame(type);

  DeclineAnyChallenge(hands);
  PressUntilTaken(hands, ToString(entry->category));
  hands.StepSeconds(kSlideSeconds);
  ScrollTo(hands, name);
  PressUntilTaken(hands, name);
  if (!hands.StepUntil([] { return Scene::Root().GetInChildren<GameAdapter>() != nullptr; }))
    throw std::runtime_error(fmt::format("\"{}\" did not start", name));
}

}  // namespace zv::autoplay
