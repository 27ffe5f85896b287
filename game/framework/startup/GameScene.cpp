/*
 * Puts together the object tree that the game runs in: a root that carries GameManager and, below
 * it, the children for data, levels, games, sound, tutorial and screens. The code here creates and
 * connects the components; GameManager later finds its managers in this tree by type and
 * initialises them in an order of its own. What a component needs from another goes in through its
 * constructor, so the needed one has to be built first.
 */
#include "game/framework/startup/GameScene.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/levels/NoTouchInterstitialManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/minigame/TransitionBackdrop.h"
#include "game/framework/prompts/ConnectionCheckerManager.h"
#include "game/framework/prompts/SavingNotices.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/framework/startup/GameManager.h"
#include "game/input/DeveloperLines.h"
#include "game/input/FPSDisplay.h"
#include "game/input/GameNameGuiDisplay.h"
#include "game/input/ResolutionOptimizer.h"
#include "game/kit/Theme.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"
#include "game/screens/loading/LoadingScreenController.h"
#include "game/screens/loading/StoppedScreen.h"
#include "game/screens/overlays/AndroidRateUs.h"
#include "game/screens/overlays/FeedbackUI.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/screens/overlays/TutorialHandOverlayUI.h"
#include "game/screens/panel/GamePanelUI.h"
#include "game/screens/popups/NoConnectionPopupUI.h"
#include "game/screens/popups/levelend/LevelEndPopupUI.h"
#include "game/screens/popups/secondchance/RewardedOptionPopupUI.h"
#include "game/screens/transitions/Transitions.h"
#include "sdk/core/config/ProjectGitStatus.h"

namespace zv {
namespace {

// Fills the screens object with the panel, overlays, popups and transitions, then adds the
// components that manage them. ConnectionCheckerManager and UIManager are looked up by GameManager
// while it starts, which throws if either is missing.
void BuildScreens(GameObject& screens) {
  GamePanelUI::AddTo(screens);
  // One canvas shared by the overlays added below. UIManager receives this same object, so an
  // overlay meant for it belongs here and not directly under the screens.
  GameObject& overlays = ui::CanvasNode(screens, "Overlays", theme::kOverlayOrder);
  MiniGameDescriptionOverlayUI::AddTo(overlays);
  TutorialHandOverlayUI::AddTo(overlays);
  AndroidRateUs::AddTo(overlays);
  FeedbackUI::AddTo(overlays);
  LevelEndPopupUI::AddTo(screens);
  RewardedOptionPopupUI::AddTo(screens);
  AddTransitions(screens);
  // AddTo builds the popup first and returns it, and the manager keeps a reference to it, so the
  // popup must live as long as the manager.
  screens.Add<ConnectionCheckerManager>(NoConnectionPopupUI::AddTo(screens));
  screens.Add<UIManager>(overlays);
  screens.Add<SavingNotices>();
}

/// The revision that the game was built from, for the frame-rate display's build line.
std::string BuildNote() {
  // Takes the first revision if there are several, and leaves the note empty if there is none.
  const sdk::ValueMap& revisions = sdk::ProjectGitStatus::GitRevisions();
  return revisions.empty() ? "" : revisions.begin()->value.ToString();
}

}  // namespace

// The floating overlays come from the caller through the callback, so this code need not know
// which ones there are.
void BuildGameScene(const std::function<void(GameObject&)>& addFloatingOverlays) {
  Scene::Root().Build("GameManager", [&](GameObject& root) {
    root.Add<GameManager>();
    // The position of a manager below the root is free, since GameManager searches by type.
    // Leaving out one that it looks for still compiles, but throws at the start.
    root.AddChild("GameData").Add<GameDataManager>();
    root.AddChild("Levels").Add<LevelManager>();
    root.AddChild("Resolution").Add<ResolutionOptimizer>();
    GameObject& displays = root.AddChild("DeveloperDisplays");
    // Both displays write to this one component, so it is added before them.
    auto& lines = displays.Add<DeveloperLines>();
    displays.Add<FPSDisplay>(lines, BuildNote());
    displays.Add<GameNameGuiDisplay>(lines);
    root.AddChild("Sound").Add<SoundManager>();
    // Built ahead of the games because MiniGameSystemManager keeps a reference to it, and passes
    // it on to its micro game slots.
    auto& backdrop = root.AddChild("Backdrop").Add<TransitionBackdrop>();
    root.AddChild("Games").Add<MiniGameSystemManager>(backdrop);
    root.AddChild("MicroGames").Add<MicroGameSystemManager>();
    root.AddChild("Tutorial").Add<TutorialManager>();
    GameObject& noTouch = root.AddChild("NoTouchInterstitial");
    // The inner Add runs first, so the controller already sits on the same object when the manager
    // receives it.
    noTouch.Add<NoTouchInterstitialManager>(noTouch.Add<sdk::NoTouchInterstitialController>());
    GameObject& screens = root.AddChild("Screens");
    BuildScreens(screens);
    // Runs after BuildScreens, and gives the callback the parent object that the floating item
    // handler provides for its overlays.
    addFloatingOverlays(Floating3DItemOverlayUIsHandler::AddTo(screens).OverlaysParent());
    // The loading and stopped screens hang from the root and not from the screens object, apart
    // from the interface that UIManager runs.
    LoadingScreenController::AddTo(root);
    AddStoppedScreen(root);
  });
}

}  // namespace zv
