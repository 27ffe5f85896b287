/*
 * Drives paint strokes, dashed lines and particles through simulated steps and checks where their
 * colour shows and where it does not.
 */
#include "engine/core/Random.h"
#include "engine/render/effects/PaintSurface.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/LineRenderer.h"
#include "tests/engine/render/RenderTest.h"

namespace zv {
namespace {

using EffectsTest = RenderTest;

TEST_F(EffectsTest, AFastFingerPaintsOneUnbrokenCurveToItsTip) {
  PaintSurface& surface = Spawn().Add<PaintSurface>();
  GameObject& tip = Spawn().Add<PaintTool>(surface, kGreen, 0.08f).Object();
  // Straight pieces between points this far apart would miss the circle by nearly four radii of the tool.
  const auto onCircle = [](float angle) { return Vec3(UnitVector(angle) * 4.0f, 0); };
  for (int angle = 0; angle <= 315; angle += 45) {
    tip.SetPosition(onCircle(angle));
    Step();
  }
  // Turning the tip off ends the stroke, so the jump to the centre paints no line.
  tip.SetActive(false);
  tip.SetPosition({});
  tip.SetActive(true);
  Step();
  Shoot();
  for (int angle = 0; angle <= 315; ++angle) ASSERT_TRUE(Looks(InWorld(onCircle(angle)), kGreen)) << angle;
  EXPECT_TRUE(Looks(InWorld({}), kGreen)) << "a second stroke begins as a dot";
  EXPECT_TRUE(Looks(InWorld(onCircle(315) / 2.0f), kBlack)) << "and is not joined to the first";

  surface.Clear();
  Shoot();
  EXPECT_TRUE(Looks(InWorld(onCircle(90)), kBlack));
}

TEST_F(EffectsTest, DashesRunOnRoundCorners) {
  // Along the 5.5 of length, dashes cover 0 to 1, 2 to 3 and 4 to 5. The middle one bends round
  // the corner at 2.5, so it must show on both sides of it.
  Spawn().Add<LineRenderer>(0.2f, kRed).SetPoints({{-2.5f, 0}, {0, 0}, {0, 3}}).SetDashes(1, 1);
  Shoot();
  for (const Vec3 dash : {Vec3(-2, 0, 0), Vec3(-0.3f, 0, 0), Vec3(0, 0.3f, 0), Vec3(0, 2, 0)}) {
    EXPECT_TRUE(Looks(InWorld(dash), kRed));
  }
  for (const Vec3 gap : {Vec3(-1, 0, 0), Vec3(0, 1, 0)}) EXPECT_TRUE(Looks(InWorld(gap), kBlack));
}

TEST_F(EffectsTest, ParticlesFlyForTheirTimeAndLeaveTheRulesAlone) {
  RandomStream rules = Random::Rules();
  auto& particles = Spawn().Add<ParticleSystem>(ParticleSettings{
      .burst = 5, .rate = 20, .duration = 0.5f, .spread = 0, .lifetime = 2, .speed = 3, .colors = {kRed}});
  particles.Play();
  StepSeconds(1);
  // The burst gives 5, and half a second at 20 a second gives 10. The burst is now 3 up and the
  // youngest, half a second old, at 1.5, so nothing is left at 1.
  EXPECT_NEAR(particles.ParticleCount(), 15, 1);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({0, 3, 0}), kRed));
  EXPECT_TRUE(Looks(InWorld({0, 1, 0}), kBlack));

  Time::SetScale(0);
  StepSeconds(2);
  EXPECT_TRUE(particles.IsPlaying());
  particles.settings.usesUnscaledTime = true;
  StepSeconds(2);
  // The last particle is born at 0.5 and lives for 2, so it ends at 2.5, before the 3 seconds that
  // count by now.
  EXPECT_FALSE(particles.IsPlaying());
  EXPECT_EQ(Random::Rules().Bits(), rules.Bits());
}

}  // namespace
}  // namespace zv
