#include "app/Games.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/kit/Alert.h"
#include "game/kit/Theme.h"
#include "services/Services.h"
#include "tests/game/GameTest.h"
#include "tests/support/ScriptedServices.h"
#include "tools/autoplay/Player.h"
#include "tools/harness/Inspection.h"

// The screens at the window shapes of phones, from 9:16 to 9:21 with a notch, and at 3:4, which shows a 9:16
// column.
namespace zv {
namespace {

constexpr float kSmallestKey = 126;
constexpr float kSmallestType = 36;
/// Two texts may touch at the edges of their ink; more than this is an overlap.
constexpr float kOverlapTolerance = 2;

/// How far two rectangles overlap on each axis; negative where they lie apart.
Vec2 Overlap(const Bounds2D& a, const Bounds2D& b) { return glm::min(a.max, b.max) - glm::max(a.min, b.min); }

/// The part of an object that is drawn: a list shows only what lies in its window.
Bounds2D ShownPart(const GameObject& object) {
  Bounds2D bounds = object.Get<Rect>()->ScreenBounds();
  for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      const auto* widget = dynamic_cast<const Widget*>(component.get());
      if (!widget || !widget->ClipsChildren()) continue;
      const Bounds2D window = widget->GetRect().ScreenBounds();
      bounds.min = glm::max(bounds.min, window.min);
      bounds.max = glm::max(bounds.min, glm::min(bounds.max, window.max));
    }
  }
  return bounds;
}

struct Shown {
  const GameObject* object;
  Bounds2D bounds;  ///< On the screen.
};

bool Overlaps(const Shown& a, const Shown& b) {
  return glm::all(glm::greaterThan(Overlap(a.bounds, b.bounds), Vec2(kOverlapTolerance)));
}

Bounds2D WholeScreen() { return {Vec2(0), zv::Screen::Size()}; }

/// Whether a text of a layer above lies on a key that still takes the touches there, so that the player presses what
/// they cannot see. A panel that takes the touches itself, as a drop-down does, may cover what is beneath.
bool CoversLiveKey(const Shown& text, const Shown& key) {
  if (inspect::CanvasOrderOf(*text.object) <= inspect::CanvasOrderOf(*key.object) || !Overlaps(text, key)) return false;
  const Bounds2D shared{glm::max(text.bounds.min, key.bounds.min), glm::min(text.bounds.max, key.bounds.max)};
  const GameObject* touched = Interface::HitTest(shared.Center()).object;
  return touched && touched->IsInside(*key.object) && !text.object->IsInside(*touched);
}

/// Where a text is drawn, unless it is faded out, lies under a scrim or waits off the screen to slide in.
std::optional<Bounds2D> VisibleInk(const GameObject& object) {
  const std::optional<Bounds2D> ink = inspect::TextInkOf(object);
  if (!ink || object.Get<Text>()->GetColor().a < 0.1f || inspect::IsCovered(object)) return std::nullopt;
  const bool isOnScreen = glm::all(glm::greaterThan(Overlap(WholeScreen(), *ink), Vec2(0)));
  return isOnScreen && glm::all(glm::greaterThanEqual(ink->Size(), Vec2(1))) ? ink : std::nullopt;
}

/// A key must be large enough for a finger, in the safe area and clear of the banner strip.
void CheckKey(const Shown& key, std::vector<std::string>& faults) {
  const std::string path = key.object->Path();
  const Vec2 size = key.bounds.Size();
  if (glm::any(glm::lessThan(size, Vec2(kSmallestKey)))) faults.push_back(path + " is too small to press");
  // A key as large as the screen, such as an ad's, takes a tap anywhere.
  if (size.x >= zv::Screen::kWidth && size.y >= zv::Screen::Height()) return;
  const Bounds2D safe = zv::Screen::SafeArea();
  const GameObject* banner = Scene::Root().Find("BannerAd");
  if (banner && banner->IsActiveInScene() && !key.object->IsInside(*banner) &&
      key.bounds.min.y < safe.min.y + theme::kBannerHeight - kOverlapTolerance) {
    faults.push_back(path + " lies under the banner");
  }
  if (key.bounds.min.y < safe.min.y - kOverlapTolerance || key.bounds.max.y > safe.max.y + kOverlapTolerance) {
    faults.push_back(path + " lies outside the safe area");
  }
}

struct Shape {
  const char* name;
  platform::WindowMetrics window;
};

class ScreenShapesTest : public GameTest, public testing::WithParamInterface<Shape> {
 public:
  static std::string NameOf(const testing::TestParamInfo<Shape>& test) { return test.param.name; }

 protected:
  ScreenShapesTest() { options.window = GetParam().window; }

  /// What a player would find wrong with the screen as it stands.
  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    std::vector<Shown> keys;
    std::vector<Shown> texts;
    for (const GameObject* object : inspect::ShownObjects(Scene::Root())) {
      if (inspect::IsPressable(*object)) keys.push_back({object, ShownPart(*object)});
      if (const std::optional<Bounds2D> ink = VisibleInk(*object)) texts.push_back({object, *ink});
    }
    for (const Shown& key : keys) CheckKey(key, faults);
    for (auto text = texts.begin(); text != texts.end(); ++text) {
      const std::string path = text->object->Path();
      if (*inspect::TextSizeOf(*text->object) < kSmallestType - 0.5f) faults.push_back(path + " is too small to read");
      if (glm::any(glm::lessThan(Overlap(WholeScreen(), text->bounds), text->bounds.Size() - kOverlapTolerance))) {
        faults.push_back(path + " runs off the screen");
      }
      for (auto other = texts.begin(); other != text; ++other) {
        if (Overlaps(*text, *other)) faults.push_back(path + " overlaps " + other->object->Path());
      }
      for (const Shown& key : keys) {
        if (CoversLiveKey(*text, key)) faults.push_back(path + " hides " + key.object->Path());
      }
    }
    return faults;
  }

  /// Lets the screen settle, as a player would look at it, and checks it.
  void Look(const std::string& screen) {
    StepSeconds(1.2);
    EXPECT_THAT(Faults(), testing::IsEmpty()) << screen << " at " << GetParam().name;
  }

  /// The play area is the game's to fill up to its edges on a short screen: the hints of the hub lie outside it.
  void ExpectTheHintsBesideThePlayArea(const std::string& screen) const {
    const GameObject* playArea = Find("Canvas/Content/PlayArea");
    if (!playArea) return;
    const Shown area{playArea, playArea->Get<Rect>()->ScreenBounds()};
    for (const char* hint : {"DescriptionOverlay/Main/Content/Description", "TutorialPointer/Bubble/Card"}) {
      const GameObject* shown = Find(hint);
      if (!shown) continue;
      EXPECT_FALSE(Overlaps(area, {shown, shown->Get<Rect>()->ScreenBounds()}))
          << hint << " lies in the play area of " << screen << " at " << GetParam().name;
    }
  }

  void PressAndLook(std::string_view key, const std::string& screen) {
    Press(key);
    Look(screen);
  }
};

TEST_P(ScreenShapesTest, TheMenuFitsWithKeysToPressAndTextToRead) {
  BootGame();
  Look("the consent dialog");
  autoplay::ReachMenu(*this);
  Look("the home screen");
  for (const char* category : {"Draw", "Brain", "Accuracy", "Reflex"}) {
    PressAndLook(category, std::string("the list of ") + category);
    Press("BackButton");
  }
  PressAndLook("TrophyButton", "the trophies");
  Press("BackButton");
  PressAndLook("SettingsButton", "the settings");
  Press("SettingsButton");
  PressAndLook("VersusButton", "the versus lobby");
  PressAndLook("BackButton", "the home screen, back from versus");
  PressAndLook("DailyButton", "the daily challenges");
  Press("Stage0");
  ASSERT_TRUE(autoplay::Player(*this, autoplay::kCareful, 1).PlayRun());
  ASSERT_TRUE(StepUntil([this] { return IsPressable("Stage1"); }));
  Look("the daily challenges after a stage");
}

TEST_P(ScreenShapesTest, EveryGameFitsAtItsStartAndAtItsResults) {
  BootToMenu();
  for (const GameEntry& entry : GameEntries()) {
    const std::string name(ToString(entry.type));
    // The hint key's tutorial bubble shows in a player's first game, whichever that is.
    Preferences::SetInt("IsHintTutorialShown", 0);
    autoplay::OpenGame(*this, entry.type);
    Look(name + " at its start");
    ExpectTheHintsBesideThePlayArea(name);
    ASSERT_TRUE(autoplay::Player(*this, autoplay::kCareful, 1).PlayRun()) << name;
    ASSERT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); })) << name;
    Look(name + " at a new best");
    Press("RetryButton");
    if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 2)) {
      Look(name + " behind an ad");
      Press("CloseAdButton");
    }
    ASSERT_TRUE(autoplay::Player(*this, autoplay::kCareless, 2).PlayRun()) << name;
    ASSERT_TRUE(StepUntil([this] { return IsPressable("MenuButton"); })) << name;
    Look(name + " at a result that is not a best");
    Press("MenuButton");
    if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 2)) Press("CloseAdButton");
    ASSERT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); })) << name;
  }
}

// In a player's first game the hint bubble stands beside the joker key for the whole run, over the game's canvas.
TEST_P(ScreenShapesTest, AnAlertOfEveryGameStandsClearOfTheHintBubble) {
  BootToMenu();
  autoplay::OpenGame(*this, GameEntries().front().type);
  for (const GameEntry& entry : GameEntries()) {
    Preferences::SetInt("IsHintTutorialShown", 0);
    autoplay::SwapTo(*this, entry.type, 0);
    StepSeconds(1.5);
    kit::Alert* alert = Scene::Root().GetInChildren<kit::Alert>();
    // A game with no help in play has no hint bubble.
    if (!alert || !entry.jokers.helpsInPlay) continue;
    alert->Show("Complete the shape!");
    ASSERT_TRUE(Find("TutorialPointer/Bubble/Card"));
    Look(std::string(ToString(entry.type)) + " with an alert");
  }
}

TEST_P(ScreenShapesTest, ThePopUpsOfTheMenuFit) {
  ScriptedReachability* network = nullptr;
  // After 41 games started, a challenger comes to the menu.
  BootToMenu([&] {
    network = &services::Services::Provide<services::Reachability>(std::make_unique<ScriptedReachability>());
    network->isReachable = false;
    Preferences::SetInt("__RATEUSSESSION__", 41);
  });
  ASSERT_TRUE(Shows("No connection"));
  Look("the no-connection popup");
  network->isReachable = true;
  ASSERT_TRUE(StepUntil([this] { return IsPressable("AcceptButton"); }));
  Look("an incoming challenge on the menu");
  PressAndLook("AcceptButton", "the versus lobby with a challenger");
  Press("StartButton");
  StepSeconds(1);  // The two sides rush in.
  Look("a match");
  ASSERT_TRUE(autoplay::Player(*this, autoplay::kCareful, 1).PlayRun());
  Look("a match after the first round");
}

TEST_P(ScreenShapesTest, ThePopUpsPromptsAndAdsOfAGameFit) {
  options.remoteValuesJson = R"({"ShowRateUsAfterLevel": 1, "RateUsShowInEachXCall": 1})";
  // After 15, one comes into the next game.
  BootToMenu([] {
    Preferences::SetInt("__RATEUSSESSION__", 15);
    Preferences::SetInt("__JOKERAMOUNTKEY__", 0);
  });
  autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("AcceptButton"); }));
  Look("an incoming challenge in a game");
  PressAndLook("DeclineButton", "a game, the challenge declined");
  PressAndLook("JokerButton", "a rewarded ad");
  StepSeconds(3);
  Press("CloseAdButton");
  RateUsManager::OnLevelSessionCompleted(true);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("RateButton"); }));
  Look("the rating prompt");
}

INSTANTIATE_TEST_SUITE_P(
    , ScreenShapesTest,
    testing::Values(Shape{"Tall16", {.width = 540, .height = 960}}, Shape{"Tall19", {.width = 540, .height = 1170}},
                    Shape{"Wide4", {.width = 720, .height = 960}},
                    Shape{"Notched21", {.width = 540, .height = 1260, .insetTop = 24, .insetBottom = 17}}),
    ScreenShapesTest::NameOf);

}  // namespace
}  // namespace zv
