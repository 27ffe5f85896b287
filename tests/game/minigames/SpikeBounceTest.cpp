/*
 * Flies a penguin between two walls whose spikes come out as the score grows, and checks bounces,
 * deaths, the continue and the help. Instead of timing flaps, the tests steer it by setting its
 * height and vertical speed in every frame, so that it meets the wall at a chosen gap. Walls are
 * named by the way the penguin flies, so ahead and behind change places at each bounce. A run ends
 * by letting it fall on the floor.
 */
#include <algorithm>
#include <set>

#include "game/kit/LiveScore.h"
#include "game/minigames/spike_bounce/SpikeBounce_CharacterController.h"
#include "game/minigames/spike_bounce/SpikeBounce_WallManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::spike_bounce {
namespace {

constexpr Vec2 kThumb{540, 900};

class SpikeBounceTest : public MiniGameTest {
 protected:
  SpikeBounceTest() {
    Open(MiniGameTypes::SpikeBounce);
    penguin = &game->Object().GetInChildren<SpikeBounce_CharacterController>()->Object();
    body = penguin->Get<Body2D>();
    // The two walls are told apart by the sign of their x, not by their order among the children.
    for (auto* wall : game->Object().GetAllInChildren<SpikeBounce_WallManager>()) {
      (wall->Object().Position().x < 0 ? left : right) = wall;
    }
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  bool IsGoingLeft() const { return body->Velocity().x < 0; }
  // Follows the current velocity, so right after a bounce it is already the opposite wall.
  SpikeBounce_WallManager& WallAhead() const { return IsGoingLeft() ? *left : *right; }
  SpikeBounce_WallManager& WallBehind() const { return IsGoingLeft() ? *right : *left; }

  void TapTheScreen() {
    Down(kThumb);
    Step();
    Up();
    Step();
  }

  /// The height on the wall ahead farthest from its spikes that are out.
  float Gap() const {
    float best = 0;
    // Below any possible room, so the first height tried is taken. Later ones must be strictly
    // better, so with no spikes out the result is the lowest height, -3.5.
    float bestRoom = -1;
    for (float y = -3.5f; y <= 3.5f; y += 0.1f) {
      float room = 10;
      // Room is the distance to the nearest spike: with spikes at 0 and 1, the height -3.5 has 3.5
      // and wins over 3.5, which has 2.5.
      for (const auto* spike : WallAhead().SpikesOut())
        room = std::min(room, std::abs(spike->Object().Position().y - y));
      if (room > bestRoom) best = y, bestRoom = room;
    }
    return best;
  }

  /// Flies level, and past the middle level with the widest gap of the wall ahead, until the bounce, as a player
  /// steers for it. Nearer the wall behind, its spikes are still going in.
  void BounceOffTheWallAhead() {
    const int before = Score();
    const size_t ends = scores.size();
    // Stops at a bounce, at the end of the run or after 300 frames. The check after the loop
    // accepts only the bounce.
    for (int frame = 0; frame < 300 && Score() == before && scores.size() == ends; ++frame) {
      // Place and speed have the same sign once the penguin is past the middle: x = -1 flying left
      // is past it, x = -1 flying right is not.
      const bool isPastTheMiddle = penguin->Position().x * body->Velocity().x > 0;
      penguin->SetPosition({penguin->Position().x, isPastTheMiddle ? Gap() : penguin->Position().y, 0});
      // Takes away the fall gathered since the last frame but keeps the speed towards the wall.
      body->SetVelocity({body->Velocity().x, 0});
      Step();
    }
    ASSERT_EQ(Score(), before + 1);
  }

  /// No taps: it falls on the spikes of the floor.
  void FallOnTheFloor() {
    const size_t ends = scores.size();
    StepSeconds(3);
    ASSERT_EQ(scores.size(), ends + 1);
  }

  GameObject* penguin = nullptr;
  Body2D* body = nullptr;
  SpikeBounce_WallManager* left = nullptr;
  SpikeBounce_WallManager* right = nullptr;
};

TEST_F(SpikeBounceTest, AWallPutsOutTheSpikesWantedButAlwaysLeavesTwoIn) {
  struct Case {
    int spikes;
    int wanted;
    size_t out;
  };
  // A number below the wall's count is met in full, as 4 of 5. From the count upwards it is held
  // to two fewer than the wall has: 5 or 9 of 5 put out 3, and 2 of 2 none.
  const Case cases[] = {{5, 1, 1}, {5, 4, 4}, {5, 5, 3}, {5, 9, 3}, {2, 1, 1}, {2, 2, 0}, {2, 5, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    GameObject& wall = game->Object().AddChild("TestWall");
    std::vector<SpikeBounce_Spike*> spikes;
    for (int i = 0; i < c.spikes; ++i) {
      // Each spike comes out to a local x of -1, and the 0.2 s waited below is enough for that.
      spikes.push_back(&wall.AddChild("Spike", {0, static_cast<float>(i), 0}).Add<SpikeBounce_Spike>(-1, 0.1f));
    }
    auto& manager = wall.Add<SpikeBounce_WallManager>(spikes);
    manager.OpenSpikes(c.wanted);
    // A set drops repeats, so a spike picked twice would make it smaller than the list.
    const std::set<const SpikeBounce_Spike*> distinct(manager.SpikesOut().begin(), manager.SpikesOut().end());
    EXPECT_EQ(manager.SpikesOut().size(), c.out) << c.wanted << " wanted of " << c.spikes;
    EXPECT_EQ(distinct.size(), c.out) << "no spike is picked twice";
    StepSeconds(0.2);
    for (const auto* spike : manager.SpikesOut()) EXPECT_NEAR(spike->Object().LocalPosition().x, -1, 1e-4f);

    manager.CloseSpikes();
    EXPECT_TRUE(manager.SpikesOut().empty());
    wall.Destroy();
  }
}

TEST_F(SpikeBounceTest, TheTapThatStartsTheFlightDoesNotFlap) {
  const float startY = penguin->Position().y;
  TapTheScreen();
  EXPECT_FALSE(body->IsKinematic());
  // A flap would send it upwards, so a downward speed shows that the starting tap was not also
  // taken as one.
  EXPECT_LT(body->Velocity().y, 0) << "it falls from the start";
  EXPECT_LT(penguin->Position().y, startY);
}

TEST_F(SpikeBounceTest, EachBounceScoresAndArmsTheWallAheadByTheScore) {
  TapTheScreen();
  EXPECT_FALSE(IsGoingLeft()) << "the first flight goes right";
  // One spike for scores 1 to 3, then one more for every two points.
  const size_t wanted[] = {1, 1, 1, 2, 2, 3, 3, 4, 4};
  for (const size_t out : wanted) {
    BounceOffTheWallAhead();
    EXPECT_EQ(WallAhead().SpikesOut().size(), out) << "at a score of " << Score();
    EXPECT_TRUE(WallBehind().SpikesOut().empty());
  }
  EXPECT_TRUE(scores.empty());
}

TEST_F(SpikeBounceTest, ASpikeEndsTheRunOnceAndTapsAfterItDoNothing) {
  TapTheScreen();
  BounceOffTheWallAhead();
  FallOnTheFloor();
  EXPECT_EQ(scores, std::vector<float>{1});
  // Taken before the tap: without a flap the penguin can only fall as fast or faster.
  const Vec2 falling = body->Velocity();
  TapTheScreen();
  EXPECT_LE(body->Velocity().y, falling.y) << "no flap";
  StepSeconds(2);
  EXPECT_EQ(scores, std::vector<float>{1});
}

TEST_F(SpikeBounceTest, AContinueWaitsForATapAndGoesOnWithTheScoreAndTheWayItFlew) {
  TapTheScreen();
  for (int bounce = 0; bounce < 9; ++bounce) BounceOffTheWallAhead();
  // The first flight goes right and each bounce turns it, so nine leave it flying left. The
  // continue must bring back this way and not the starting one.
  ASSERT_TRUE(IsGoingLeft()) << "after an odd number of bounces";
  FallOnTheFloor();
  ASSERT_EQ(scores, std::vector<float>{9});

  ContinueAfterAnAd(0.6);
  EXPECT_TRUE(left->SpikesOut().empty() && right->SpikesOut().empty());
  EXPECT_TRUE(body->IsKinematic()) << "it waits for the tap to start";
  StepSeconds(1);
  EXPECT_EQ(Score(), 9);

  TapTheScreen();
  EXPECT_TRUE(IsGoingLeft());
  EXPECT_LT(body->Velocity().y, 0) << "the tap that goes on does not flap either";
  BounceOffTheWallAhead();
  EXPECT_EQ(Score(), 10);
  // Half of the new score of 10, so the spikes go on from the kept score too.
  EXPECT_EQ(WallAhead().SpikesOut().size(), 5u);
  FallOnTheFloor();
  EXPECT_EQ(scores, (std::vector<float>{9, 10}));
}

TEST_F(SpikeBounceTest, TheHelpShrinksThePenguinForTheRun) {
  TapTheScreen();
  Press("JokerButton");
  BounceOffTheWallAhead();
  StepSeconds(0.2);
  EXPECT_NEAR(penguin->LocalScale().x, 0.25f, 1e-3f);
  // A second bounce, since a size that held for only one would pass the check above.
  BounceOffTheWallAhead();
  StepSeconds(0.5);
  EXPECT_NEAR(penguin->LocalScale().x, 0.25f, 1e-3f);
}

}  // namespace
}  // namespace zv::spike_bounce
