/*
 * Checks that a hit test at one fixed point answers for the tree as it stands now, not as it stood
 * at an earlier question. A table lists changes to position, size, order, activity, masks, groups
 * and canvases. For each row the test builds a fresh stage, prepares it, asks what lies at the
 * point, makes the change and asks again. The answers are compared as object names, so a row reads
 * as the key expected before and the key expected after.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using HitTestTest = EngineTest;

// The front key is 100 wide and centred here, so it spans x from 450 to 550. Moved by kAside it
// spans 850 to 950 and misses the point, while the back key, 300 to 700, still covers it.
constexpr Vec2 kPoint{500, 500};
constexpr Vec3 kAside{400, 0, 0};

// The button is what makes the node answer touches: once it is disabled, a touch at the point goes
// on to the key behind.
GameObject& Key(GameObject& parent, std::string name, const Place& place) {
  GameObject& key = ui::Node(parent, std::move(name), place);
  key.Add<Button>();
  return key;
}

GameObject& Key(GameObject& parent, std::string name, Vec2 center, Vec2 size) {
  return Key(parent, std::move(name), Place::BottomLeft(center, size));
}

/// At the point: `back`, a key on the stage, and `front`, a key in `holder` over it. A canvas lies under the stage.
struct Stage {
  Stage() = default;
  // A copy would refer to the same canvases, and its destructor would destroy them a second time.
  Stage(const Stage&) = delete;
  ~Stage() {
    // Both canvases hang from the scene root and would outlive the stage, so their keys would
    // still lie at the point in the next row.
    under.Destroy();
    canvas.Destroy();
  }

  // The members are made in this order, and the order matters: `canvas` must exist before its
  // children, and `holder` comes after `back` so that it is the later sibling and lies in front.
  // `under` carries no key of its own, so a touch that the stage lets through finds nothing.
  GameObject& under = ui::CanvasNode(Scene::Root(), "Under", -1);
  GameObject& canvas = ui::CanvasNode(Scene::Root(), "Stage");
  GameObject& back = Key(canvas, "Back", kPoint, {400, 400});
  GameObject& holder = ui::Node(canvas, "Holder");
  GameObject& front = Key(holder, "Front", kPoint, {100, 100});
};

std::string Touched() {
  const Interface::Hit hit = Interface::HitTest(kPoint);
  if (!hit.object) return "nothing";
  // The mark tells a key that is hit but does not answer from one that does. Without it the row in
  // which a group stops answering would read "Front" both times.
  return hit.object->Name() + (hit.isInteractable ? "" : " (off)");
}

void PutAside(Stage& stage) { stage.front.SetLocalPosition(stage.front.LocalPosition() + kAside); }
// Only the component is switched off. The object stays active, so an image or touch area on it can
// still be hit.
void SwitchOffFrontKey(Stage& stage) { stage.front.Get<Button>()->SetEnabled(false); }

/// Puts the front key in a masked window to its right, which leaves it outside.
void PutInMaskedWindow(Stage& stage) {
  // The window is centred at x = 900 and spans 850 to 950. The key inside it is placed 400 to the
  // left of that centre, back at 500, so it lies at the point but outside the mask.
  GameObject& window = ui::Node(stage.holder, "Window", Place::BottomLeft(kPoint + Vec2(kAside), {100, 100}));
  window.Add<Mask>();
  // From here on `stage.front` refers to a destroyed object. Rows prepared this way reach the
  // window through the holder instead.
  stage.front.Destroy();
  Key(window, "Front", Place::Center(-Vec2(kAside), {100, 100}));
}

/// Besides the stage: a key near the point, too small to cover it, and one beside it that does.
void Neighbours(Stage& stage) {
  PutAside(stage);
  // "Beside" spans x from 480 - 10 to 520 - 10, that is 470 to 510, and covers the point. It
  // starts switched off, so that showing it can be the change under test.
  Key(stage.holder, "Beside", kPoint + Vec2(-10, 0), {40, 40}).SetActive(false);
  // "Small" spans x from 520 to 580 and misses the point by 20, yet it is expected to win over the
  // back key, which covers the point. It gives way only to "Beside", although it is the later
  // sibling.
  Key(stage.holder, "Small", kPoint + Vec2(50, 0), {60, 60});
}

/// Puts a key at the point on a canvas of its own, inside the stage, in place of the front key.
void Above(Stage& stage, int sortOrder) {
  // The front key has to go, or it would hide the back key when the new canvas is sorted under the
  // stage.
  PutAside(stage);
  Key(ui::CanvasNode(stage.canvas, "Top", sortOrder), "Above", kPoint, {100, 100});
}

// What a hit test keeps of the tree must show every change that reaches the answer.
TEST_F(HitTestTest, ShowsEachChangeToWhatLiesAtThePoint) {
  // `set` prepares the stage and is null where the stage serves as built. `make` is the change
  // itself and is always called. Both are plain function pointers, so their lambdas capture
  // nothing and work through the stage alone.
  struct Case {
    const char* change;
    void (*set)(Stage&);
    void (*make)(Stage&);
    const char* before;
    const char* after;
  };
  // In each row `before` and `after` differ, so an answer left over from the first question fails
  // the row.
  const Case cases[] = {
      {"moved", PutAside, [](Stage& s) { s.front.SetLocalPosition(s.front.LocalPosition() - kAside); }, "Back",
       "Front"},
      {"moved by its parent", PutAside, [](Stage& s) { s.holder.SetLocalPosition(-kAside); }, "Back", "Front"},
      {"grown", PutAside,
       [](Stage& s) {
         // Still centred at x = 900, the key now spans 450 to 1350 and reaches the point.
         ui::RectOf(s.front).SetSize({900, 100});
       },
       "Back", "Front"},
      {"scaled to nothing", nullptr,
       [](Stage& s) {
         s.front.SetLocalScale({1, 0, 1});
       },
       "Front", "Back"},
      {"turned edge-on with its parent", nullptr,
       [](Stage& s) {
         s.holder.SetLocalEuler({0, 90, 0});
       },
       "Front", "Back"},
      {"added", PutAside,
       [](Stage& s) {
         Key(s.holder, "New", kPoint, {100, 100});
       },
       "Back", "New"},
      {"destroyed", nullptr, [](Stage& s) { s.front.Destroy(); }, "Front", "Back"},
      {"moved onto the stage", [](Stage& s) { s.front.SetParent(s.under); },
       [](Stage& s) { s.front.SetParent(s.holder); }, "Back", "Front"},
      {"moved off the stage", nullptr, [](Stage& s) { s.front.SetParent(s.under); }, "Front", "Back"},
      {"put behind", nullptr, [](Stage& s) { s.holder.SetSiblingIndex(0); }, "Front", "Back"},
      {"switched on", [](Stage& s) { s.front.SetActive(false); }, [](Stage& s) { s.front.SetActive(true); }, "Back",
       "Front"},
      {"switched off with its parent", nullptr, [](Stage& s) { s.holder.SetActive(false); }, "Front", "Back"},
      {"its key enabled", SwitchOffFrontKey, [](Stage& s) { s.front.Get<Button>()->SetEnabled(true); }, "Back",
       "Front"},
      {"its key disabled", nullptr, SwitchOffFrontKey, "Front", "Back"},
      {"its image told to block",
       [](Stage& s) {
         SwitchOffFrontKey(s);
         s.front.Add<Image>();
       },
       [](Stage& s) { s.front.Get<Image>()->SetBlocksTouches(); }, "Back", "Front"},
      {"a key above its image enabled",
       [](Stage& s) {
         // With its own button off, the image counts only through the button on the holder above
         // it. The hit still names the front key, the object that bears the image.
         SwitchOffFrontKey(s);
         s.front.Add<Image>();
         s.holder.Add<Button>().SetEnabled(false);
       },
       [](Stage& s) { s.holder.Get<Button>()->SetEnabled(true); }, "Back", "Front"},
      {"a key above its image disabled",
       [](Stage& s) {
         SwitchOffFrontKey(s);
         s.front.Add<Image>();
         s.holder.Add<Button>();
       },
       [](Stage& s) { s.holder.Get<Button>()->SetEnabled(false); }, "Front", "Back"},
      {"a touch area enabled",
       [](Stage& s) {
         SwitchOffFrontKey(s);
         s.front.Add<TouchArea>().SetEnabled(false);
       },
       [](Stage& s) { s.front.Get<TouchArea>()->SetEnabled(true); }, "Back", "Front"},
      {"a group added", nullptr, [](Stage& s) { s.holder.Add<TouchGroup>().SetBlocksTouches(false); }, "Front", "Back"},
      {"a group lets touches through", [](Stage& s) { s.holder.Add<TouchGroup>(); },
       [](Stage& s) { s.holder.Get<TouchGroup>()->SetBlocksTouches(false); }, "Front", "Back"},
      {"a group stops answering", [](Stage& s) { s.holder.Add<TouchGroup>(); },
       [](Stage& s) { s.holder.Get<TouchGroup>()->SetInteractable(false); }, "Front", "Front (off)"},
      {"its canvas lets touches through", [](Stage& s) { s.canvas.Add<TouchGroup>(); },
       [](Stage& s) { s.canvas.Get<TouchGroup>()->SetBlocksTouches(false); }, "Front", "nothing"},
      {"its mask switched on",
       [](Stage& s) {
         PutInMaskedWindow(s);
         s.holder.Find("Window")->Get<Mask>()->SetEnabled(false);
       },
       [](Stage& s) { s.holder.Find("Window")->Get<Mask>()->SetEnabled(true); }, "Front", "Back"},
      {"its mask grown over it", PutInMaskedWindow,
       [](Stage& s) {
         // The mask now spans x from 450 to 1350, which takes in the key at 500.
         ui::RectOf(*s.holder.Find("Window")).SetSize({900, 100});
       },
       "Back", "Front"},
      {"a small key brought near",
       [](Stage& s) {
         Neighbours(s);
         s.holder.Find("Small")->SetActive(false);
       },
       [](Stage& s) { s.holder.Find("Small")->SetActive(true); }, "Back", "Small"},
      {"a key shown beside the small one", Neighbours, [](Stage& s) { s.holder.Find("Beside")->SetActive(true); },
       "Small", "Beside"},
      {"a canvas raised over it", [](Stage& s) { Above(s, -2); },
       [](Stage& s) { s.canvas.Find("Top")->Get<Canvas>()->SetSortOrder(1); }, "Back", "Above"},
      {"a canvas lowered under it", [](Stage& s) { Above(s, 1); },
       [](Stage& s) { s.canvas.Find("Top")->Get<Canvas>()->SetSortOrder(-2); }, "Above", "Back"},
      {"a canvas shown over it",
       [](Stage& s) {
         Above(s, 1);
         s.canvas.Find("Top")->SetActive(false);
       },
       [](Stage& s) { s.canvas.Find("Top")->SetActive(true); }, "Back", "Above"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    {
      Stage stage;
      if (c.set) c.set(stage);
      EXPECT_EQ(Touched(), c.before);
      // Asking again with nothing changed must give the same answer, and it makes sure that the
      // change below comes after a repeated question.
      EXPECT_EQ(Touched(), c.before);
      c.make(stage);
      // No frame is stepped between the change and the question, so the change has to show at
      // once.
      EXPECT_EQ(Touched(), c.after);
    }
    // The stage has gone out of scope by now, so this frame runs with its canvases already
    // destroyed and before the next row builds new ones.
    Step();
  }
}

}  // namespace
}  // namespace zv
