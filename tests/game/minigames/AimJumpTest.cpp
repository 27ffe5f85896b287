/*
 * Plays the jumping jelly with a simulated finger and stepped physics: drag events pull an aim
 * line, lifting the finger launches the body against the drag, and landings raise the score and
 * the camera. The fixture opens the game once and keeps pointers to the character, its body, the
 * line and the platforms, which stay in use across a continue. Tests about landings and falls skip
 * the aiming and place the character directly with the Drop helpers. Each ended run adds one entry
 * to `scores`, so its contents show both how often a run ended and with what result.
 */
#include <cmath>

#include "game/framework/feedback/SoundManager.h"
#include "game/minigames/aim_jump/AimJump_Controller.h"
#include "game/minigames/aim_jump/Jelly.h"
#include "game/minigames/aim_jump/Tower.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::aim_jump {
namespace {

constexpr Vec2 kThumb{540, 1150};

class AimJumpTest : public MiniGameTest {
 protected:
  AimJumpTest() {
    Open(MiniGameTypes::AimJump);
    character = game->Object().GetInChildren<AimJump_Character>();
    body = character->Object().Get<Body3D>();
    line = game->Object().GetInChildren<AimJump_Controller>()->Object().Find("AimLine")->Get<LineRenderer>();
    // Taken in child order, which the tests rely on as the order from bottom to top: index 0 is
    // the first ledge, and landing on index n scores n + 1.
    for (GameObject* platform : game->Object().GetInChildren<AimJump_PlatformSpawner>()->Object().Children()) {
      platforms.push_back(platform);
    }
  }

  /// Puts a finger down and moves it by `move` in each of `events` frames, without lifting it.
  void Pull(Vec2 move, int events) {
    Vec2 finger = kThumb;
    Down(finger);
    // The press gets a frame of its own, so each move after it counts as one drag event.
    Step();
    for (int i = 0; i < events; ++i) {
      finger += move;
      Move(finger);
      Step();
    }
  }

  void Launch(Vec2 move, int events) {
    Pull(move, events);
    Up();
    // The lift is handled in this frame; callers that look at the jump must step on from here.
    Step();
  }

  // The pull as a difference of the line's two points, so it does not depend on where the line
  // starts.
  Vec2 LinePull() const { return line->Points()[1] - line->Points()[0]; }
  float CameraHeight() const { return game->Object().Find("World/CameraRig")->Position().y; }

  /// Lets the character fall from just above a place, and settle there.
  void DropAt(Vec3 at, double seconds = 1.5) {
    // Clears the speed left from an earlier jump or fall, which would otherwise carry the body
    // away from the chosen place. With `seconds` at 0 the character is only put there.
    body->SetVelocity(Vec3(0));
    character->Object().SetPosition(at);
    StepSeconds(seconds);
  }
  void DropOn(int index) { DropAt(platforms[index]->Position() + kUp); }
  /// Beside the column of platforms, where nothing stops a fall.
  void DropOutOfTheColumn() { DropAt({2.9f, character->Object().Position().y, 0}, 3); }

  AimJump_Character* character = nullptr;
  Body3D* body = nullptr;
  LineRenderer* line = nullptr;
  std::vector<GameObject*> platforms;
};

TEST_F(AimJumpTest, PlatformsRiseByOneToThreeAndNeverSitCloseAcrossToTheOneBelow) {
  ASSERT_EQ(platforms.size(), 150u);
  Vec3 below{0, AimJump_PlatformSpawner::kFirstHeight, 0};
  for (const GameObject* platform : platforms) {
    const Vec3 at = platform->LocalPosition();
    EXPECT_LE(std::abs(at.x), 1.5f);
    EXPECT_GE(std::abs(at.x - below.x), 0.75f);
    EXPECT_GE(at.y - below.y, 1);
    EXPECT_LE(at.y - below.y, 3);
    below = at;
  }
}

TEST_F(AimJumpTest, EachDragEventPullsTheLineTheSameWayHoweverFarTheFingerMoves) {
  Pull({0, -400}, 1);
  // Only the direction of an event counts: 400 pixels straight down in one event pull the line up
  // by 1/15, as a short move would.
  EXPECT_NEAR(LinePull().y, 1.0f / 15, 1e-4f) << "one long drag";
  Up();
  Step();
  // Lets the small launch settle and the line return to nothing, or the next pull would be
  // measured on top of this one.
  StepSeconds(1);

  Pull({-2, -2}, 10);
  // Each event's move is normalised, so (-2, -2) counts as 0.707 on each axis. Ten events then
  // give 7.07 / 30 = 0.236 across and 7.07 / 15 = 0.471 up, both opposite to the finger.
  const float diagonal = std::sqrt(0.5f);
  EXPECT_NEAR(LinePull().x, 10 * diagonal / 30, 1e-4f) << "many short drags, against the finger";
  EXPECT_NEAR(LinePull().y, 10 * diagonal / 15, 1e-4f);
}

TEST_F(AimJumpTest, TheLineStopsAtThreeAndSoDoesTheLaunch) {
  // Well past the limit: the direction is (-0.447, -0.894), so 120 events unchecked would give
  // 1.79 across and 7.16 up, a length of about 7.4 against the limit of 3.
  Launch({-3, -6}, 120);
  // Measured in the physics step of the launch, before a second step's gravity slows it.
  ASSERT_TRUE(StepUntil([&] { return glm::length(body->Velocity()) > 1; }));
  EXPECT_NEAR(glm::length(body->Velocity()), 15, 0.5f);
  EXPECT_GT(body->Velocity().x, 0) << "against a finger that moved left";

  StepSeconds(0.6);
  EXPECT_NEAR(glm::length(LinePull()), 0, 1e-4f) << "the line has snapped back";
}

TEST_F(AimJumpTest, ALandingScoresOnlyAboveTheBestAndMovesTheCameraWithIt) {
  DropOn(2);
  EXPECT_EQ(character->Score(), 3);
  const float camera = CameraHeight();
  // The settled character is half a unit above its platform, and the camera stays kCameraLead
  // above that.
  EXPECT_NEAR(camera, platforms[2]->Position().y + 0.5f + AimJump_Character::kCameraLead, 0.01f);

  // Platform 1 would be worth 2, below the best of 3, so score and camera stay. Coming down lower
  // does not end the run either.
  DropOn(1);
  EXPECT_EQ(character->Score(), 3);
  EXPECT_FLOAT_EQ(CameraHeight(), camera);
  EXPECT_TRUE(scores.empty());
}

TEST_F(AimJumpTest, ItComesRoundThroughASideOnlyWhileMovingOutwards) {
  DropOn(3);
  const float y = character->Object().Position().y + 1;
  character->Object().SetPosition({3, y, 0});
  // At 6 units a second, 0.1 s carries it from 3 to about 3.6, out through the right side, so it
  // must turn up at the left.
  body->SetVelocity({6, 0, 0});
  StepSeconds(0.1);
  EXPECT_LT(character->Object().Position().x, -2.5f);
  EXPECT_GT(body->Velocity().x, 0) << "it keeps its way";

  // As it is just after coming round the other way.
  character->Object().SetPosition({3.4f, y, 0});
  // Farther out than before, but heading in: it drifts from 3.4 to about 3.2 and must not be sent
  // across.
  body->SetVelocity({-2, 0, 0});
  StepSeconds(0.1);
  EXPECT_GT(character->Object().Position().x, 2.5f) << "moving inwards, it stays";
}

TEST_F(AimJumpTest, AtRestInASideEdgeItStillComesRoundWhenLaunchedOutwards) {
  // Come round at a crawl, or dropped there, it can settle with its side in the edge.
  DropAt({-(Tower::kSideX - Tower::kEdgeHalfWidth), Tower::kGroundTop + Jelly::kHalfHeight + 0.05f, 0});
  // The case needs a body at rest in the edge; still moving, it would only repeat the test above.
  ASSERT_LT(glm::length(body->Velocity()), 0.05f);
  // Dragging right and down pulls the line left and up, so the launch leads out through the left
  // side that it rests in.
  Launch({8, -8}, 25);
  StepSeconds(0.3);
  EXPECT_GT(character->Object().Position().x, 0) << "out to the left, round to the right";
  EXPECT_LT(body->Velocity().x, 0) << "it keeps its way";
}

TEST_F(AimJumpTest, AFallEndsTheRunAndAContinueGoesOnFromTheHighestPlatform) {
  DropOn(4);
  DropOutOfTheColumn();
  ASSERT_EQ(scores, std::vector<float>{5});

  Launch({0, -10}, 20);
  EXPECT_EQ(LinePull(), Vec2(0)) << "the ended run takes no pull";

  ContinueAfterAnAd(0.6);
  StepSeconds(1.5);
  EXPECT_NEAR(character->Object().Position().x, platforms[4]->Position().x, 0.3f);
  EXPECT_NEAR(character->Object().Position().y, platforms[4]->Position().y + 0.57f, 0.05f);
  // The same pull that was ignored after the end now has to move the body, which shows that
  // control is given back.
  Launch({0, -10}, 20);
  EXPECT_GT(body->Velocity().y, 1) << "it takes pulls again";
}

TEST_F(AimJumpTest, AFallSoundsOnceHoweverOftenTheJellyMeetsTheBottomAfterIt) {
  int falls = 0;
  character->Fell.Add([&falls] { ++falls; });
  DropOn(2);
  // Kept from before the first fall, so that all three drops start at the same height and reach
  // the bottom anew.
  const float above = character->Object().Position().y;
  for (int touch = 0; touch < 3; ++touch) DropAt({2.9f, above, 0}, 1.2);
  EXPECT_EQ(falls, 1);
  EXPECT_FALSE(SoundManager::IsPlaying(SoundTypes::AimJump_Boink)) << "the one boink is over";
  EXPECT_EQ(scores, std::vector<float>{3});

  ContinueAfterAnAd(0.6);
  StepSeconds(1.5);
  DropOutOfTheColumn();
  EXPECT_EQ(falls, 2) << "a continued run falls again";
  // Nothing new was reached after the continue, so the second run ends with the same best score.
  EXPECT_EQ(scores, (std::vector<float>{3, 3}));
}

TEST_F(AimJumpTest, AHopFromTheStartEndsTheRunAndAContinueWithNothingScoredStartsOverAtTheFoot) {
  // Three events pull 3/15 = 0.2, the eight below 8/15 = 0.53: the first hop must be ignored, the
  // second must end the run although no platform was reached.
  Launch({0, -10}, 3);
  StepSeconds(1);
  EXPECT_TRUE(scores.empty()) << "a pull too short to jump leaves the ground in place";

  // Too low for the first ledge: the ground gives way under it, and the jelly falls out of the view.
  Launch({0, -10}, 8);
  StepSeconds(2.5);
  ASSERT_EQ(scores, std::vector<float>{0});

  ContinueAfterAnAd(0.6);
  StepSeconds(1);
  // With nothing scored there is no highest platform to return to, so the character is put back at
  // its start.
  EXPECT_NEAR(character->Object().Position().x, character->Start().x, 1e-4f);
  EXPECT_NEAR(character->Object().Position().y, Tower::kGroundTop + Jelly::kHalfHeight, 0.05f);
  Launch({0, -10}, 8);
  StepSeconds(2.5);
  EXPECT_EQ(scores, (std::vector<float>{0, 0})) << "and it gives way again";
}

TEST_F(AimJumpTest, AFallFromTheFirstLedgeEndsTheRun) {
  DropOn(0);
  ASSERT_EQ(character->Score(), 1);
  // Off its side, away from the middle: the ground is gone, and nothing lies below.
  const float away = glm::sign(platforms[0]->Position().x);
  // The launch goes against the drag, so the finger moves towards the middle to send the jelly
  // outwards. The sign is never 0, because the first platform is at least 0.75 off centre.
  Launch({-away * 10, 0}, 25);
  StepSeconds(4);
  EXPECT_EQ(scores, std::vector<float>{1});
}

TEST_F(AimJumpTest, ThePortalCatchesOneFallAndSendsTheJellyBackToTheHighestPlatform) {
  Launch({0, -5}, 2);
  StepSeconds(1);
  Press("JokerButton");
  DropOn(4);
  GameObject* portal = game->Object().Find("World/CameraRig/Portal");
  ASSERT_TRUE(portal && portal->IsActiveInScene());

  DropOutOfTheColumn();
  StepSeconds(1);
  EXPECT_TRUE(scores.empty());
  EXPECT_NEAR(character->Object().Position().y, platforms[4]->Position().y + 0.57f, 0.05f);
  // The rescue must leave no trace on the jelly: physics moves it again and it has its full size.
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(character->Object().LocalScale(), Vec3(1));
  EXPECT_FALSE(game->Object().Find("World/CameraRig/Portal")) << "it closes after use";

  // The portal is used up, so the same fall now ends the run with platform 4's score of 5.
  DropOutOfTheColumn();
  EXPECT_EQ(scores, std::vector<float>{5});
}

TEST_F(AimJumpTest, APortalOpenedAfterTheJellyPassedItStillCatchesIt) {
  DropOn(4);
  const float portal = game->Object().Find("World/CameraRig/Portal")->Position().y;
  const float border = game->Object().Find("World/CameraRig/LowerBorder")->Position().y;
  // Halfway between the two, it is already below the portal but still above the border. The time
  // of 0 leaves it there for the press, before it can fall on.
  DropAt({2.9f, (portal + border) / 2, 0}, 0);
  Press("JokerButton");
  StepSeconds(3);
  EXPECT_TRUE(scores.empty());
  EXPECT_NEAR(character->Object().Position().y, platforms[4]->Position().y + 0.57f, 0.05f);
}

TEST_F(AimJumpTest, TheJellyWobblesAtTheTopAndKeepsToItsBodyThroughAJump) {
  const MeshRenderer& look = *game->Object().GetInChildren<AimJump_JellyMesh>()->Object().Get<MeshRenderer>();
  // A copy of the bounds at rest, since `look` refers to the live mesh that changes in the frames
  // below.
  const Bounds3D rest = look.LocalBounds();
  Launch({0, -10}, 30);
  float topShift = 0;
  float bottomShift = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // The top swings both ways, so the largest distance from rest over all frames is kept, not the
    // last one.
    topShift = std::max(topShift, std::abs(look.LocalBounds().max.y - rest.max.y));
    bottomShift = std::max(bottomShift, std::abs(look.LocalBounds().min.y - rest.min.y));
  }
  EXPECT_GT(topShift, 0.03f);
  EXPECT_LT(bottomShift, 1e-4f);

  // Put across the screen in one step, it does not stretch all the way back.
  character->Object().SetPosition(character->Object().Position() + Vec3(-4, 0, 0));
  // The move of 4 units is far more than a frame of flight; a mesh trailing behind by that much
  // would be many times wider than the allowed 1.5 of its rest width.
  Step(2);
  EXPECT_LT(look.LocalBounds().Size().x, 1.5f * rest.Size().x);
}

}  // namespace
}  // namespace zv::aim_jump
