#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/framework/UIManager.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/transitions/AlphaTweenTransitionUI.h"
#include "game/screens/transitions/MinigameTransitionParticleUI.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
constexpr auto kRetry = PopupTypes::SecondChanceRetryPopup;
constexpr auto kComplete = PopupTypes::LevelCompletePopup;
constexpr auto kToast = OverlayTypes::FeedBackOverlay;

struct Panel : PanelUI {
  Panel() : PanelUI(PanelTypes::GamePanel) {}
};

/// Notes each hook, with "+" while it is shown.
struct Popup : PopupUI {
  explicit Popup(PopupTypes type) : PopupUI(type) {}
  // Starts hidden, which is why the first "opening" is noted without a "+".
  void OnInitialize() override { Object().SetActive(false); }
  void OnBeforeOpen(const ScreenParameters&) override { Note("opening"); }
  void OnAfterOpen(const ScreenParameters& given) override {
    parameters = given;
    Note("open");
  }
  void OnBeforeClose() override { Note("closing"); }
  void OnAfterClose() override { Note("closed"); }
  void Note(const std::string& hook) { hooks.push_back(hook + (Object().IsActive() ? "+" : "")); }

  std::vector<std::string> hooks;
  ScreenParameters parameters;
};

struct Toast : OverlayUI, IPlixScripts {
  // `OverlayUI` is the first base, so `Object()` can already be used to construct the second.
  Toast() : OverlayUI(kToast), IPlixScripts(Object(), Object().AddChild("Card")) {}
};

class ScreensTest : public EngineTest {
 protected:
  // Members are built in this order: the root comes before the screens hung under it, and the
  // manager comes last.
  GameObject& root = Scene::Root().AddChild("Screens");
  Panel& panel = root.AddChild("Panel").Add<Panel>();
  Popup& retry = root.AddChild("Retry").Add<Popup>(kRetry);
  Popup& complete = root.AddChild("Complete").Add<Popup>(kComplete);
  Toast& toast = root.AddChild("Wrapper").AddChild("Toast").Add<Toast>();
  UIManager& screens = root.Add<UIManager>(root, PanelTypes::GamePanel, std::vector<TransitionParticleTypes>());
};

TEST_F(ScreensTest, OnePopupReplacesAnotherBetweenItsHooks) {
  screens.Initialize();
  EXPECT_TRUE(panel.IsOpen());
  screens.ChangeToPopup(kRetry, 3);
  // Opening a popup that is already open must not run its hooks again, so the list below holds one
  // "opening".
  retry.Open();
  screens.ChangeToPopup(kComplete, LevelResultParameters{.endScore = 40});

  // The popup is still visible at "closing" and hidden by "closed".
  EXPECT_THAT(retry.hooks, ElementsAre("opening", "open+", "closing+", "closed"));
  EXPECT_EQ(std::get<LevelResultParameters>(complete.parameters).endScore, 40);

  // The retry popup is no longer the current one, so the request is logged as an error, its
  // continuation never runs and the other popup stays open.
  screens.ClosePopup(kRetry, [] { FAIL(); });
  EXPECT_TRUE(complete.IsOpen());
  EXPECT_EQ(CountLog(LogType::Error, "popup problem"), 1);
}

TEST_F(ScreensTest, APopupOpenedByTheClosingOfAnotherCanBeClosed) {
  screens.Initialize();
  screens.ChangeToPopup(kRetry);
  // The continuation opens a new popup from within the closing of the old one. The end of that
  // closing must not clear the new popup as the current one, or the second close would find
  // nothing to close.
  screens.CloseCurrentPopup([this] { screens.ChangeToPopup(kComplete); });
  EXPECT_EQ(screens.ActivePopupType(), kComplete);
  screens.CloseCurrentPopup();
  EXPECT_FALSE(complete.IsOpen());
}

TEST_F(ScreensTest, AWrappedOverlayOpensOnceAndHidesThroughItsWrapper) {
  screens.Initialize();
  int continuations = 0;
  // The repeated open and close change nothing on screen, yet every call runs its continuation: 2
  // + 2 = 4.
  for (int i = 0; i < 2; ++i) screens.OpenOverlay(kToast, [&] { ++continuations; });
  EXPECT_THAT(screens.ActiveOverlayTypes(), ElementsAre(kToast));
  for (int i = 0; i < 2; ++i) screens.CloseOverlay(kToast, [&] { ++continuations; });

  EXPECT_EQ(continuations, 4);
  // The overlay's own object stays active; what gets hidden is its main object and its parent.
  EXPECT_TRUE(toast.Object().IsActive());
  EXPECT_FALSE(toast.MainGameObject().IsActive());
  EXPECT_FALSE(toast.ParentGameObject().IsActive());
}

TEST_F(ScreensTest, MissingAndDoubledKeysAreErrors) {
  screens.Initialize();
  screens.ChangeToPopup(kRetry);
  // The unknown type throws before the current popup is touched, so the retry popup is still
  // active.
  EXPECT_THROW(screens.ChangeToPopup(PopupTypes::CalendarEnd), std::out_of_range);
  EXPECT_EQ(screens.ActivePopupType(), kRetry);

  root.AddChild("Twin").Add<Popup>(kRetry);
  // A second manager over the same root meets two popups with one key, and refuses while
  // initializing.
  EXPECT_THROW(root.Add<UIManager>(root).Initialize(), std::logic_error);
}

TEST_F(ScreensTest, TransitionsRunWhileTheGamesTimeStandsStill) {
  GameObject& confetti = root.AddChild("BurstWrapper").AddChild("Confetti");
  auto& particles =
      confetti.Add<ParticleSystem>(ParticleSettings{.rate = 20, .duration = 1.2f, .lifetime = {0.5f, 0.8f}});
  auto& burst =
      confetti.Add<MinigameTransitionParticleUI>(TransitionParticleTypes::PrimarySetParticles, confetti, particles);
  auto& image = root.AddChild("Veil").Add<Image>();
  auto& veil = image.Object().Add<AlphaTweenTransitionUI>(image);
  screens.Initialize();
  // With a time scale of 0, anything that ran on game time would stay frozen below.
  Time::SetScale(0);
  screens.ShowTransition(kRandomTransition);
  screens.ShowTransition(TransitionParticleTypes::AlphaTransition);

  StepSeconds(1);
  EXPECT_GT(particles.ParticleCount(), 0u);
  StepSeconds(0.9);
  // Particles are emitted for 1.2 seconds and live up to 0.8, so the burst may last 2 seconds: it
  // is open at 1.9 and must be closed at 2.3. The veil, by contrast, waits for `CloseYourself`.
  EXPECT_TRUE(burst.IsOpen());
  EXPECT_FLOAT_EQ(image.GetColor().a, 230.0f / 255);
  veil.CloseYourself();
  StepSeconds(0.4);
  EXPECT_FALSE(burst.IsOpen());
  EXPECT_FALSE(veil.IsOpen());
}

}  // namespace
}  // namespace zv
