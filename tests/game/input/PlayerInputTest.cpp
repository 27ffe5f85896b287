/*
 * Feeds touches to an input area and records which hooks the base class calls, and for which
 * finger. Without multi-touch one finger owns the gesture; with it, the gesture is handed on when
 * the owner lifts. The last test leaves touches aside and checks that a screen point converts back
 * to the world point it came from.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/input/InputPositionUtil.h"
#include "game/input/PlayerInputBase.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using testing::ElementsAre;

// Turns every hook into a short text with its finger, so a whole gesture can be compared as one
// list.
struct Recorder : PlayerInputBase {
  explicit Recorder(bool multiTouch) { MultiTouchSupport = multiTouch; }
  void OnObjectSelected(const PointerEvent& event) override { Note("down", event); }
  void OnObjectDragged(const PointerEvent& event) override { Note("drag", event); }
  void OnObjectReleased(const PointerEvent& event) override { Note("up", event); }
  void OnMultitouchOtherFingersDragged(const PointerEvent& event) override { Note("other", event); }
  // The event belongs to the finger that left, so "2 follows 0" means that finger 2 takes over
  // from finger 0.
  void OnFingerChanged(const PointerEvent& old, int next) override { Note(fmt::format("{} follows", next), old); }
  void Note(std::string_view hook, const PointerEvent& event) {
    hooks.push_back(fmt::format("{} {}", hook, event.pointerId));
  }

  std::vector<std::string> hooks;
};

class PlayerInputTest : public EngineTest {
 protected:
  Recorder& Listen(bool multiTouch) {
    GameObject& canvas = Scene::Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    GameObject& area = ui::Node(canvas, "Area");
    area.Add<Image>();
    auto& recorder = area.Add<Recorder>(multiTouch);
    Step();
    return recorder;
  }

  /// Plays one frame for each word: d, m or u for down, move or up, then the finger.
  void Play(std::initializer_list<std::string_view> touches) {
    for (const std::string_view touch : touches) {
      const int finger = touch[1] - '0';
      // The position rises with every word and is shared by all fingers, so each m is a real move,
      // even across calls.
      _at.y += 50;
      if (touch[0] == 'd') Down(_at, finger);
      if (touch[0] == 'm') Move(_at, finger);
      if (touch[0] == 'u') Up(finger);
      Step();
    }
  }

 private:
  Vec2 _at{540, 400};
};

TEST_F(PlayerInputTest, ASecondFingerIsIgnoredEvenAfterTheFirstHasLifted) {
  const Recorder& input = Listen(false);
  // Finger 1 lands while finger 0 owns the gesture. Its moves and its lift stay ignored after
  // finger 0 has gone, and only its new press starts a gesture.
  Play({"d0", "d1", "m1", "m0", "u0", "m1", "u1", "d1"});
  EXPECT_THAT(input.hooks, ElementsAre("down 0", "drag 0", "up 0", "down 1"));
}

TEST_F(PlayerInputTest, WithMultiTouchTheGesturePassesToTheEarliestFingerLeft) {
  const Recorder& input = Listen(true);
  // The fingers land in the order 0, 3, 2, 1. Finger 3 lifts unnoticed, so when 0 lifts, the
  // earliest one left is 2, and then 1. Only the last lift is a release.
  Play({"d0", "d3", "d2", "d1", "m2", "u3", "u0", "m2", "u2", "u1"});
  EXPECT_THAT(input.hooks, ElementsAre("down 0", "other 2", "2 follows 0", "drag 2", "1 follows 2", "up 1"));
}

TEST_F(PlayerInputTest, ALiftMissedWhileDeactivatedDoesNotSwallowTheNextPress) {
  Recorder& input = Listen(false);
  Play({"d0"});
  input.DeactivateController();
  // The lift goes unheard while the input is off, so no "up 0" is recorded. The next press must
  // still count as a first one.
  Play({"m0", "u0"});
  input.ActivateController();
  Play({"d0", "u0"});
  EXPECT_THAT(input.hooks, ElementsAre("down 0", "down 0", "up 0"));
}

TEST_F(PlayerInputTest, AScreenPointLandsOnThePlaneThatTheCameraFaces) {
  auto& camera = Scene::Root().AddChild("Camera", {-2, 10, -3}).Add<Camera>().SetPerspective(40);
  // Tilted and turned like this, the camera looks along none of the three planes, so the ray
  // through the touch meets each of them.
  camera.Object().SetEuler({35, 45, 0});
  const Vec3 target{4, 3, 2};
  const Vec2 touch = camera.WorldToScreen(target);

  // Each call fixes one coordinate of the target, x, y or z in turn, and has to recover the other
  // two.
  EXPECT_LT(glm::distance(InputPositionUtil::ScreenToWorldPositionX(touch, camera, target.x), target), 0.01f);
  EXPECT_LT(glm::distance(InputPositionUtil::ScreenToWorldPosition(touch, camera, target.y), target), 0.01f);
  EXPECT_LT(glm::distance(InputPositionUtil::ScreenToWorldPositionZ(touch, camera, target.z), target), 0.01f);
}

}  // namespace
}  // namespace zv
