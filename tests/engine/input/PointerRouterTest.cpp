/*
 * Drives fingers over a canvas and checks which object hears which pointer event, and in what
 * order. The fixture queues presses, moves and lifts, and Step runs a frame that delivers them to
 * the Recorder on the pad. The Recorder writes down what it hears, and a test reads that with
 * Take, which also clears it. Later tests add pickers, which find objects outside the interface,
 * and a camera that can draw them over it.
 */
#include <stdexcept>

#include "engine/input/Touches.h"
#include "engine/render/Camera.h"
#include "engine/ui/Areas.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

class Recorder : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    Note("down", event);
    primaries.push_back(event.isPrimary);
  }
  void OnDrag(const PointerEvent& event) override {
    Note("drag", event);
    lastDrag = event;
  }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  // Empties the record as it returns it, so an expectation covers only what came since the last
  // Take.
  std::string Take() { return std::exchange(_heard, ""); }

  PointerEvent lastDrag;
  std::vector<bool> primaries;  ///< Whether each press came from the primary finger.

 private:
  // A space follows every note, so expected texts end with one: "down0 up0 ".
  void Note(const char* what, const PointerEvent& event) { _heard += fmt::format("{}{} ", what, event.pointerId); }

  std::string _heard;
};

class PointerRouterTest : public CanvasFixture {
 protected:
  Recorder& pad = Box(canvas, {500, 500}, {400, 400}).Add<Recorder>();
};

TEST_F(PointerRouterTest, AFingerDragsOnceAFrameAndNotAtRest) {
  Down({400, 400});
  Down({600, 600}, 1);
  Step();
  EXPECT_EQ(pad.Take(), "down0 down1 ");

  // Sixteen moves of 2 units must arrive as one drag with their sum, 32, as its delta.
  for (int i = 1; i <= 16; ++i) Move({600 + 2 * i, 600}, 1);
  Move({410, 400});
  Step();
  EXPECT_EQ(pad.Take(), "drag0 drag1 ");
  // Finger 1 is heard last although finger 0 moved last, so lastDrag belongs to finger 1.
  EXPECT_EQ(pad.lastDrag.delta, Vec2(32, 0));
  EXPECT_EQ(pad.lastDrag.pressPosition, Vec2(600, 600));

  // A move to the place where the finger already is must not count as a drag.
  Move({410, 400});
  Step(3);
  EXPECT_EQ(pad.Take(), "");
}

TEST_F(PointerRouterTest, AWholeGestureWithinOneFrameArrivesInOrder) {
  Down({400, 400});
  Move({420, 400});
  Move({440, 400});
  Up();
  Step();
  EXPECT_EQ(pad.Take(), "down0 drag0 up0 click0 exit0 ");
  // The one touch both began and ended in this frame; it is gone only after the next Step.
  EXPECT_TRUE(Touches::Count() == 1 && Touches::AnyBegan() && Touches::AnyEnded());
  EXPECT_EQ(Touches::Selected(), &pad.Object());
  Step();
  EXPECT_EQ(Touches::Count(), 0);

  // A tap on nothing clears the selection but leaves the last pressed object known.
  Tap({50, 50});
  EXPECT_EQ(Touches::Selected(), nullptr);
  EXPECT_EQ(Touches::LastPressed(), &pad.Object());
}

TEST_F(PointerRouterTest, ThePressedObjectKeepsAFingerThatItMovesAwayFrom) {
  Down({500, 500});
  Step();
  // The object leaves while the finger rests, which brings an exit. The later drag and up still go
  // to it, but no click does, as the finger is no longer over it.
  pad.Object().SetLocalY(1500);
  Step();
  EXPECT_EQ(pad.Take(), "down0 exit0 ");
  Move({520, 500});
  Up();
  Step();
  EXPECT_EQ(pad.Take(), "drag0 up0 ");
}

TEST_F(PointerRouterTest, OnlyAFingerThatCameDownAloneIsPrimaryForAsLongAsItIsHeld) {
  Down({500, 500});
  Down({550, 500}, 1);
  Step();
  Up();
  // Finger 1 is still held when finger 2 comes down, so finger 2 is not primary either. Finger 3
  // is, since by then the others have lifted.
  Down({520, 500}, 2);
  Step();
  Up(1);
  Up(2);
  Step();
  Down({500, 500}, 3);
  Step();
  EXPECT_EQ(pad.primaries, (std::vector<bool>{true, false, false, true}))
      << "the second finger does not become primary when the first lifts";
  EXPECT_TRUE(Touches::All().front().isPrimary);
  Up(3);
  Step();
}

// The pause itself sends up and exit. The press is then forgotten, so what the same finger does
// after Resume reaches nobody.
TEST_F(PointerRouterTest, PausingLetsGoWithoutAClick) {
  Down({500, 500});
  Step();
  Pause();
  EXPECT_EQ(pad.Take(), "down0 up0 exit0 ");
  Resume();
  Move({520, 500});
  Up();
  Step();
  EXPECT_EQ(pad.Take(), "");
}

TEST_F(PointerRouterTest, ADisabledHandlerAndASecondFingerInSingleTouchGetNothing) {
  Touches::SetMultiTouch(false);
  Down({500, 500});
  Down({550, 500}, 1);
  Step();
  // Disabled in mid-press, the handler hears neither the drag nor the up that follow.
  pad.SetEnabled(false);
  Move({520, 500});
  Up();
  Step();
  EXPECT_EQ(pad.Take(), "down0 ");
}

TEST_F(PointerRouterTest, PickersGetWhatTheInterfaceLetsThrough) {
  Recorder& body = Scene::Root().AddChild("Body").Add<Recorder>();
  GameObject& collider = body.Object().AddChild("Collider");
  // The picker returns the child, which has no handler; its parent Body hears the events.
  Touches::AddPicker([&](Vec2, uint32_t) { return &collider; });
  Box(canvas, {100, 100}, {100, 100}).Add<TouchArea>();
  Tap({100, 100});
  Tap({500, 500});
  // The first tap was taken by the TouchArea and the second by the pad, so the picker's find got
  // neither.
  EXPECT_EQ(body.Take(), "");
  Tap({900, 900});
  EXPECT_EQ(body.Take(), "down0 up0 click0 exit0 ");
}

TEST_F(PointerRouterTest, APickerWinsOverACanvasWhereACameraDrawsWhatItFindsOverIt) {
  Recorder& body = Scene::Root().AddChild("Body").Add<Recorder>();
  Touches::AddPicker([&](Vec2, uint32_t) { return &body.Object(); });
  Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  // Empties the pad's record too, and tells whether the body heard anything of the tap.
  const auto reached = [&] {
    Tap({500, 500});
    pad.Take();
    return !body.Take().empty();
  };
  EXPECT_FALSE(reached());
  camera.SetOverlayOrder(0);
  EXPECT_TRUE(reached());
  // Clears only the body's own bit; for layer 0 the mask would be 0xFFFFFFFE. A camera that does
  // not draw the body cannot put it over the canvas.
  camera.SetLayerMask(~(1u << body.Object().Layer()));
  EXPECT_FALSE(reached());
  camera.SetLayerMask(~0u).SetOverlayOrder(-1);
  EXPECT_FALSE(reached());
}

// The button stands before the recorder on the same object, so its exception must be logged and
// the click still passed on.
TEST_F(PointerRouterTest, AHandlerThatThrowsStopsNoOther) {
  GameObject& key = Box(canvas, {500, 1500}, {200, 200});
  key.Add<Button>().Clicked.Add([] { throw std::runtime_error("broken key"); });
  Recorder& second = key.Add<Recorder>();
  ExpectLog(LogType::Exception, "broken key");
  LetButtonsAppear();
  Tap({500, 1500});
  EXPECT_EQ(second.Take(), "down0 up0 click0 exit0 ");
}

}  // namespace
}  // namespace zv
