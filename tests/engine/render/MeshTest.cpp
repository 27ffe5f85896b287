/*
 * Checks meshes and what is derived from them: solid shapes, hull corners, triangle neighbours,
 * silhouettes and shadows, both as data and as drawn. Much of it guards kept results: a scene is
 * drawn, one thing is changed, and the next picture must show it, often by matching a scene built
 * anew in that state. Such a test needs a Shoot before its change, or there is nothing kept that
 * could be out of date. It needs another after the change, since samples are read from the last
 * picture.
 */
#include <algorithm>

#include "engine/render/Lighting.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshEdges.h"
#include "engine/render/mesh/MeshHull.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/Silhouette.h"
#include "tests/engine/render/RenderTest.h"

namespace zv {
namespace {

using MeshTest = RenderTest;

// Adds up the signed volumes of the pyramids between each triangle and one point. In a closed mesh
// that sum is the enclosed volume wherever the point lies, while a hole or a triangle wound
// inwards changes it. The tolerance of 2.5 percent allows for round shapes made of flat facets,
// which hold a little less than the true solid.
TEST(MeshShapes, AreClosedAndFaceOutwards) {
  const std::vector<Vec2> hook{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // Wanted volumes follow from the sizes. The hook covers 3, which over a depth of 2 gives 6; the
  // capsule is a cylinder 2 long, 2 pi, with a sphere of 4 pi / 3 shared by its ends; the joined
  // boxes hold 1 and |-2 * 1 * 1| = 2. Were the mirrored box's triangles not reversed, it would
  // count as -2.
  const std::tuple<const char*, Mesh, float> cases[] = {
      {"box", Mesh::Box({1, 2, 3}), 6},
      {"rounded box", Mesh::RoundedBox({1, 2, 3}, 0.1f), 5.95f},
      {"sphere", Mesh::Sphere(1), 4 * kPi / 3},
      {"cylinder", Mesh::Cylinder(1, 2), 2 * kPi},
      {"capsule", Mesh::Cylinder(1, 4, 1), 10 * kPi / 3},
      {"cone", Mesh::Cone(1, 3), kPi},
      {"torus", Mesh::Torus(2, 0.5f, 64), kPi * kPi},
      {"extrusion", Mesh::Extrusion(hook, 2), 6},
      {"bevelled extrusion", Mesh::Extrusion(hook, 2, 0.1f), 5.96f},
      {"mirrored and joined", Mesh::Box(Vec3(1)).Add(Mesh::Box(Vec3(1)), {3, 0, 0}, {0, 30, 0}, {-2, 1, 1}), 3},
  };
  for (const auto& [name, mesh, wantedVolume] : cases) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
      const Vec3 facing = glm::cross(mesh.vertices.at(mesh.indices[i + 1]).position - a.position,
                                     mesh.vertices.at(mesh.indices[i + 2]).position - a.position);
      volume += glm::dot(a.position + 5.0f, facing) / 6;
      // A triangle shrunk to nothing has a zero cross product and must pass, hence the bound just
      // below zero.
      ASSERT_GT(glm::dot(facing, a.normal), -1e-6f) << name;
    }
    EXPECT_NEAR(volume, wantedVolume, wantedVolume * 0.025f) << name;
  }
}

TEST_F(MeshTest, ManyMeshesAreTwoDrawCallsAndHideWhatIsBehind) {
  // The box reaches 0.5 to each side in front of spheres of radius 1, so 0 shows the box, 0.75 the
  // spheres and 1.5 only the disc behind. The disc is added after the count, which is for the 41
  // meshes alone.
  Spawn({0, 0, -2}).Add<MeshRenderer>(Mesh::Box(Vec3(1)), kRed).SetLit(false);
  for (int i = 0; i < 40; ++i) Spawn({0, i * 0.1f, 0}).Add<MeshRenderer>(Mesh::Sphere(1, 12), kGreen).SetLit(false);
  Shoot();
  EXPECT_EQ(Graphics::DrawCalls(), 2);

  Spawn({0, 0, 3}).Add<ShapeRenderer>(Shape::Circle(2), kBlue);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kRed));
  EXPECT_TRUE(Looks(InWorld({0.75f, 0, 0}), kGreen));
  EXPECT_TRUE(Looks(InWorld({1.5f, 0, 0}), kBlue));
}

TEST_F(MeshTest, AMeshKeptFromTheFrameBeforeShowsEachChangeToIt) {
  camera->SetBackground(kWhite);
  GameObject& still = Spawn({-3, 0, 0});
  still.Add<MeshRenderer>(Mesh::Box(Vec3(1)), kBlue).SetLit(false);
  GameObject& box = Spawn();
  auto& look = box.Add<MeshRenderer>(Mesh::Box(Vec3(1)), kRed);
  look.SetLit(false);
  Shoot();
  ASSERT_TRUE(Looks(InWorld({}), kRed));
  // Long enough for both to count as still, and for the one that moves to be drawn apart from the other.
  for (int picture = 0; picture < 40; ++picture) Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kRed)) << "drawn again as it was";
  EXPECT_TRUE(Looks(InWorld({-3, 0, 0}), kBlue));

  box.SetPosition({2, 0, 0});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kWhite)) << "where it was";
  EXPECT_TRUE(Looks(InWorld({2, 0, 0}), kRed)) << "where it is";
  EXPECT_TRUE(Looks(InWorld({-3, 0, 0}), kBlue)) << "the one that stayed";

  // Each after a move alone, which keeps what a turn or a change of scale would not.
  box.SetLocalScale({3, 1, 1});
  Shoot();
  // The box now spans 0.5 to 3.5; unstretched it would end at 2.5.
  EXPECT_TRUE(Looks(InWorld({3.2f, 0, 0}), kRed)) << "stretched";
  box.SetLocalScale(1);
  box.SetEuler({0, 0, 45});
  Shoot();
  // Turned by 45 degrees, its corner reaches 0.71 up, where the flat top stood at 0.5.
  EXPECT_TRUE(Looks(InWorld({2, 0.65f, 0}), kRed)) << "turned";
  box.SetPosition({1, 0, 0});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({1, 0.65f, 0}), kRed)) << "turned, then moved";
  EXPECT_TRUE(Looks(InWorld({2, 0.65f, 0}), kWhite)) << "turned, then moved";
  box.SetEuler(Vec3(0));
  box.SetPosition({2, 0, 0});

  look.SetColor(kGreen);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({2, 0, 0}), kGreen));

  look.EditMesh() = Mesh::Box({3, 1, 1});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({3.2f, 0, 0}), kGreen)) << "its new shape";

  box.SetOpacity(0.5f);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({2, 0, 0}), Lerp(kWhite, kGreen, 0.5f), 0.05f)) << "see-through";

  camera->Object().SetPosition({1, 0, -10});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({-3, 0, 0}), kBlue)) << "seen from elsewhere";
  // Had the blue box kept its old place on the screen, it would now cover -2.5 to -1.5 in the
  // world, and this point would be blue.
  EXPECT_TRUE(Looks(InWorld({-2.4f, 0, 0}), kWhite));
}

TEST_F(MeshTest, WhatFacesAwayIsLeftOutUntilTheViewTurnsToIt) {
  camera->SetBackground(kWhite);
  // Seen from above on the left, three sides show; from the opposite corner, the other three.
  const auto lookFrom = [&](Vec3 euler) {
    camera->Object().SetEuler(euler);
    camera->Object().SetPosition(FromEuler(euler) * kForward * -10.0f);
  };
  // Mirroring reverses the winding of the triangles and uneven scale bends their normals, so both
  // bear on which way a side is taken to face.
  const std::pair<const char*, Vec3> cases[] = {{"plain", Vec3(1)}, {"mirrored", {-1, 1, 1}}, {"stretched", {2, 1, 3}}};
  // Each side's middle, which lies within the outline from any side.
  const auto isWhole = [&](Vec3 scale) {
    // axis / 2 picks the coordinate and axis % 2 the side: 3 gives y at 0.5. A near side wrongly
    // left out lets the white background through at its middle.
    for (int axis = 0; axis < 6; ++axis) {
      Vec3 middle(0);
      middle[axis / 2] = axis % 2 ? 0.5f : -0.5f;
      if (!Looks(InWorld(middle * scale), kRed)) return false;
    }
    return true;
  };
  for (const auto& [name, scale] : cases) {
    lookFrom({30, 40, 0});
    GameObject& box = Spawn();
    box.SetLocalScale(scale);
    box.Add<MeshRenderer>(Mesh::Box(Vec3(1)), kRed).SetLit(false);
    Shoot();
    EXPECT_TRUE(isWhole(scale)) << name;

    // It stays as it was placed, so only the turn of the view can bring back its other sides.
    lookFrom({-30, 220, 0});
    Shoot();
    EXPECT_TRUE(isWhole(scale)) << name << " from the other side";
    box.Destroy();
  }
}

TEST_F(MeshTest, AMeshMovedOrTurnedLooksAsOnePlacedThereAnew) {
  camera->SetPerspective(50).SetBackground(kWhite);
  // The table below fills these fields in order and may leave out those at the end, which then
  // keep their defaults, so a new field belongs last.
  struct Pose {
    const char* name;
    Vec3 position;
    Vec3 euler{0};
    Vec3 scale{1};
    Color color = kRed;
    float gloss = 0.6f;
    bool isLit = true;
  };
  // Sets all that a pose holds, defaults included, so nothing of the pose before is left on a box
  // that is used again.
  const auto paint = [](GameObject& box, const Pose& pose) {
    box.SetPosition(pose.position);
    box.SetEuler(pose.euler);
    box.SetLocalScale(pose.scale);
    box.Get<MeshRenderer>()->SetColor(pose.color).SetGloss(pose.gloss).SetLit(pose.isLit);
  };
  const auto spawnBox = [&](const Pose& pose) -> GameObject& {
    GameObject& box = Spawn();
    box.Add<MeshRenderer>(Mesh::RoundedBox({2, 2, 1.5f}, 0.4f));
    paint(box, pose);
    return box;
  };
  // From nearby, a small step turns few of its triangles towards the view or away, and a long one many. From one side
  // to the other, as many edges as before are on the outline, but other ones.
  const Pose poses[] = {{"first", {0, 0, 0}},
                        {"a small step", {0.01f, 0, 0}},
                        {"a long step across", {-1.2f, 1.5f, 0}},
                        {"to the other side", {1.2f, 1.5f, 0}},
                        {"nearer", {0.6f, 1, -4}},
                        {"a small step again", {0.6f, 0.99f, -4}},
                        {"a slight turn", {0.6f, 0.99f, -4}, {0, 0, 0.5f}},
                        {"a turn", {0.6f, 0.99f, -4}, {0, 0, 90}},
                        {"mirrored", {0.6f, 0.99f, -4}, {0, 0, 90}, {-1, 1, 1}},
                        {"turned and painted anew", {0.6f, 0.99f, -4}, {0, 0, 80}, {-1, 1, 1}, kGreen},
                        {"turned and glossier", {0.6f, 0.99f, -4}, {0, 0, 70}, {-1, 1, 1}, kGreen, 1},
                        {"turned and unlit", {0.6f, 0.99f, -4}, {0, 0, 60}, {-1, 1, 1}, kGreen, 1, false},
                        {"turned and mirrored back", {0.6f, 0.99f, -4}, {0, 0, 50}, Vec3(1), kGreen, 1, false}};
  // First each pose is drawn by a box of its own, then one box goes through all of them in the
  // table's order. The pictures must match byte for byte, as a kept part that is slightly off
  // could pass a look at a few points.
  std::vector<std::vector<uint8_t>> anew;
  for (const Pose& pose : poses) {
    GameObject& box = spawnBox(pose);
    Shoot();
    anew.push_back(picture.bytes);
    box.Destroy();
  }
  GameObject& box = spawnBox(poses[0]);
  for (size_t i = 0; i < std::size(poses); ++i) {
    paint(box, poses[i]);
    Shoot();
    EXPECT_TRUE(picture.bytes == anew[i]) << poses[i].name;
  }
  box.Destroy();

  // All of a flat mesh that faces the view is kept, both ways round, but a mirror reverses its triangles.
  const auto spawnDisc = [](Vec3 scale) -> GameObject& {
    GameObject& disc = Spawn();
    disc.SetEuler({-90, 0, 0});
    disc.SetLocalScale(scale);
    disc.Add<MeshRenderer>(Mesh::Disc(1.5f), kRed).SetLit(false);
    return disc;
  };
  GameObject& reference = spawnDisc({-1, 1, 1});
  Shoot();
  ASSERT_TRUE(Looks(InWorld({}), kRed)) << "facing the view";
  const std::vector<uint8_t> mirrored = picture.bytes;
  reference.Destroy();
  GameObject& disc = spawnDisc(Vec3(1));
  // The plain disc has to be drawn first; mirrored before its first picture, it would only repeat
  // the reference.
  Shoot();
  disc.SetLocalScale({-1, 1, 1});
  Shoot();
  EXPECT_TRUE(picture.bytes == mirrored) << "mirrored";
}

TEST_F(MeshTest, AMeshDrawnAgainBesideAnotherThatChangesShowsItsOwnLastChange) {
  camera->SetPerspective(50).SetBackground(kWhite);
  const auto spawnBox = [](Vec3 position, Vec3 euler) -> GameObject& {
    GameObject& box = Spawn(position);
    box.SetEuler(euler);
    box.Add<MeshRenderer>(Mesh::RoundedBox({2, 2, 1.5f}, 0.4f), kRed).SetGloss(0.6f);
    return box;
  };
  // They change in turn, so that each picture puts their draw together again, with one of them as it was before.
  GameObject& left = spawnBox({-2, 0, 0}, Vec3(0));
  GameObject& right = spawnBox({2, 0, 0}, Vec3(0));
  Shoot();
  left.SetPosition({-2, 1, 0});
  Shoot();
  right.SetPosition({2, 1, 0});
  Shoot();
  left.SetEuler({0, 0, 30});
  Shoot();
  right.SetEuler({0, 0, 30});
  Shoot();
  const std::vector<uint8_t> seen = picture.bytes;
  left.Destroy();
  right.Destroy();
  // Spawned in the same order and with the end poses of the pair above, so the two scenes differ
  // only in how they came about.
  spawnBox({-2, 1, 0}, {0, 0, 30});
  spawnBox({2, 1, 0}, {0, 0, 30});
  Shoot();
  EXPECT_TRUE(picture.bytes == seen);
}

TEST_F(MeshTest, IsVisibleWhereACameraWouldDrawIt) {
  GameObject& ball = Spawn();
  auto& mesh = ball.Add<MeshRenderer>(Mesh::Sphere(0.5f), kRed);
  Step();
  EXPECT_TRUE(mesh.IsVisible());
  // With a radius of 0.5, a centre 0.4 past the edge leaves 0.1 in view and one 0.6 past it none.
  // No frame runs between the moves and the questions, so the answers must follow the object as it
  // stands.
  ball.SetPosition({camera->HalfExtent().x + 0.4f, 0, 0});
  EXPECT_TRUE(mesh.IsVisible()) << "a part of it still shows";
  ball.SetPosition({camera->HalfExtent().x + 0.6f, 0, 0});
  EXPECT_FALSE(mesh.IsVisible());

  ball.SetPosition(Vec3(0));
  ball.SetLocalScale(0);
  EXPECT_FALSE(mesh.IsVisible()) << "scaled to nothing";
  ball.SetLocalScale(1);
  ball.SetOpacity(0);
  EXPECT_FALSE(mesh.IsVisible()) << "see-through";
  // Undone before the next change, so that the layer alone accounts for the last answer.
  ball.SetOpacity(1);
  ball.SetLayer(5);
  camera->SetLayerMask(~(1u << 5));
  EXPECT_FALSE(mesh.IsVisible()) << "on a layer that the camera does not see";
}

TEST_F(MeshTest, SilhouettesAreSmoothedOverABackdrop) {
  Spawn({0, 0, 5}).Add<ShapeRenderer>(Shape::Circle(5), kBlue);
  Spawn().Add<MeshRenderer>(Mesh::Sphere(3), kRed).SetLit(false);
  Shoot();
  const auto isBlend = [](uint8_t value) { return value > 20 && value < 235; };
  int blended = 0;
  // Four bytes make a pixel and the first is red, which is full in the unlit sphere and zero in
  // the blue disc and the black around it. What falls between the bounds is thus a pixel mixed
  // along the sphere's outline.
  for (size_t i = 0; i < picture.bytes.size(); i += 4) blended += isBlend(picture.bytes[i]);
  EXPECT_GT(blended, 600) << "of about 940 pixels round the sphere";
}

TEST_F(MeshTest, SunFogAndSkyShow) {
  Spawn().Add<MeshRenderer>(Mesh::Sphere(2)).SetGloss(0);
  Lighting& lighting = Lighting::Current();
  lighting.sun = Spawn().Add<Light>();
  // The light travels to the left and so falls on the sphere's right side; with no gloss, the
  // difference is not owed to a highlight.
  lighting.sun->Object().SetRotation(LookRotation(-kRight));
  Shoot();
  EXPECT_GT(InWorld({1.7f, 0, 0}).r, InWorld({-1.7f, 0, 0}).r + 0.3f);

  // The sphere lies beyond the fog's end at 5 and turns wholly blue, while the sky in the corners
  // keeps its own colours, the first above and the second below.
  lighting.fog = {.isOn = true, .color = kBlue, .start = 1, .end = 5};
  lighting.sky = Sky{kRed, kGreen};
  camera->SetShowsSky(true);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kBlue));
  EXPECT_TRUE(Looks(OnScreen({10, 1910}), kRed));
  EXPECT_TRUE(Looks(OnScreen({10, 10}), kGreen));
}

TEST(MeshHull, KeepsOnlyTheCornersThatCanBeOutermost) {
  // Each corner of a box is repeated for its three faces, and the small box lies wholly inside.
  const Mesh nested = Mesh::Box(Vec3(2)).Add(Mesh::Box(Vec3(0.5f)), {0.2f, 0, 0});
  // The outer box brings three vertices for each of its 8 corners, and the inner one reaches no
  // further than 0.2 + 0.25 = 0.45 from the middle, so 8 corners remain, each at 1 or -1 on every
  // axis.
  const std::vector<Vec3> corners = HullCorners(nested);
  ASSERT_EQ(corners.size(), 8u);
  for (const Vec3 corner : corners) EXPECT_EQ(glm::abs(corner), Vec3(1));
  const std::vector<Vec3> rim = HullCorners(Mesh::Disc(1, 12));
  EXPECT_EQ(rim.size(), 12u) << "a flat mesh keeps its rim, not its middle";
  for (const Vec3 corner : rim) EXPECT_NEAR(glm::length(corner), 1, 1e-6f);
}

TEST(MeshHull, IsWorkedOutOnceForMeshesOfOneShapeWhileOneHoldsIt) {
  const auto box = SharedHullCorners(Mesh::Box(Vec3(2)));
  // Compares pointers, not contents: an equal pointer shows that the corners were shared and not
  // worked out again.
  EXPECT_EQ(SharedHullCorners(Mesh::Box(Vec3(2)).Painted(kRed)), box) << "colours are no part of the shape";
  auto larger = SharedHullCorners(Mesh::Box(Vec3(4)));
  ASSERT_NE(larger, box);
  for (const Vec3 corner : *larger) EXPECT_EQ(glm::abs(corner), Vec3(2));

  // The weak pointer watches without holding, so it expires with the last owner. The copy below
  // keeps the corners, to compare with those worked out anew.
  const std::weak_ptr<const std::vector<Vec3>> gone = larger;
  const std::vector<Vec3> corners = *larger;
  larger.reset();
  EXPECT_TRUE(gone.expired()) << "the shapes that no mesh holds are not kept";
  EXPECT_EQ(*SharedHullCorners(Mesh::Box(Vec3(4))), corners);
}

TEST(MeshEdges, AreWorkedOutOnceForMeshesOfOneShapeAndAgainWhenTheTrianglesChange) {
  MeshEdges first;
  MeshEdges second;
  const Mesh box = Mesh::Box(Vec3(2));
  // The lists are compared by address, which shows whether two MeshEdges share one. first still
  // holds its list while the others are asked, so that address cannot meanwhile belong to a
  // different one.
  const std::vector<MeshEdges::Edge>& edges = first.Of(box, 1);
  EXPECT_EQ(&second.Of(Mesh::Box(Vec3(2)).Painted(kRed), 2), &edges) << "colours are no part of the shape";
  EXPECT_NE(&MeshEdges().Of(Mesh::Box(Vec3(4)), 3), &edges) << "the welding depends on where the vertices lie";
  // One edge for each index, thus three for each triangle. A box's faces do not share vertices, so
  // its neighbours can be found only by where the vertices lie.
  ASSERT_EQ(edges.size(), box.indices.size());
  for (const MeshEdges::Edge& edge : edges) EXPECT_NE(edge.neighbour, MeshEdges::kNoTriangle) << "a box is closed";

  const Mesh disc = Mesh::Disc(1, 12);
  // The same object now answers for the disc. Each of its 12 segments has one edge on the rim,
  // which is why 12 lack a neighbour.
  const std::vector<MeshEdges::Edge>& rim = first.Of(disc, 4);
  ASSERT_EQ(rim.size(), disc.indices.size());
  EXPECT_EQ(
      std::count_if(rim.begin(), rim.end(), [](const auto& edge) { return edge.neighbour == MeshEdges::kNoTriangle; }),
      12)
      << "a disc's rim has nothing beside it";
}

TEST_F(MeshTest, AStillMeshsHullIsWorkedOutBesideTheFramesAndForItsShapeAsItStandsThen) {
  auto& look = Spawn().Add<MeshRenderer>(Mesh::Box(Vec3(2)));
  // Returns a copy of the corners, or an empty list after 20 frames without an answer, which the
  // size check after each call turns into a failure.
  const auto askUntilWorkedOut = [&] {
    for (int frame = 0; frame < 20; ++frame) {
      if (const std::vector<Vec3>* corners = look.HullCorners()) return *corners;
      Step();
    }
    return std::vector<Vec3>{};
  };
  for (int ask = 0; ask < 8; ++ask) ASSERT_EQ(look.HullCorners(), nullptr) << "the frame that asks does not wait";
  std::vector<Vec3> corners = askUntilWorkedOut();
  ASSERT_EQ(corners.size(), 8u);
  for (const Vec3 corner : corners) EXPECT_EQ(glm::abs(corner), Vec3(1));

  look.EditMesh() = Mesh::Box(Vec3(4));
  // Asks for the hull of the box of 4 and then changes the shape with no frame in between, so a
  // result for the old shape may still arrive. It would show as corners at 2 instead of 3.
  for (int ask = 0; ask < 8; ++ask) look.HullCorners();
  look.EditMesh() = Mesh::Box(Vec3(6));
  corners = askUntilWorkedOut();
  ASSERT_EQ(corners.size(), 8u) << "the hull of a shape that it has left is not taken";
  for (const Vec3 corner : corners) EXPECT_EQ(glm::abs(corner), Vec3(3));
}

TEST_F(MeshTest, AShadowFallsAwayFromTheSunWithinTheShadowDistance) {
  camera->SetBackground(kWhite);
  GameObject& ball = Spawn();
  ball.Add<MeshRenderer>(Mesh::Sphere(1));
  ball.Add<DropShadow>().OnWall(4);
  Shoot();
  // This point is 2 from the ball's centre, twice its radius, so what darkens it is the shadow on
  // the wall. The opposite side, towards the sun, must stay white.
  EXPECT_LT(InWorld({1.2f, -1.6f, 0}).r, 0.9f);
  EXPECT_TRUE(Looks(InWorld({-1.3f, 2, 0}), kWhite));

  Lighting::Current().shadowDistance = 5;
  Shoot();
  EXPECT_TRUE(Looks(InWorld({1.2f, -1.6f, 0}), kWhite));
}

TEST_F(MeshTest, AKeptShadowFollowsItsCasterWhenItMovesOrChangesShape) {
  camera->SetBackground(kWhite);
  GameObject& ball = Spawn();
  auto& look = ball.Add<MeshRenderer>(Mesh::Sphere(1));
  ball.Add<DropShadow>().OnWall(4);
  Shoot();
  ASSERT_LT(InWorld({1.2f, -1.6f, 0}).r, 0.9f);

  ball.SetPosition({-3, 0, 0});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({1.2f, -1.6f, 0}), kWhite)) << "where it was";
  // The same offset from the ball as before: -3 + 1.2 = -1.8.
  EXPECT_LT(InWorld({-1.8f, -1.6f, 0}).r, 0.9f) << "where it is";

  // Stretched far to the right, the same caster shades what lies beyond its old shadow.
  look.EditMesh() = Mesh::Sphere(1).Placed(Vec3(0), Vec3(0), {3.5f, 1, 1});
  Shoot();
  EXPECT_LT(InWorld({1.2f, -1.6f, 0}).r, 0.9f);
}

TEST_F(MeshTest, AKeptShadowOfSeveralCastersShowsEachChangeOfOneOfThemAndOfTheSun) {
  camera->SetBackground(kWhite);
  GameObject& group = Spawn();
  group.Add<DropShadow>().OnWall(4);
  GameObject& bar = group.AddChild("Bar");
  bar.Add<MeshRenderer>(Mesh::Sphere(1).Placed(Vec3(0), Vec3(0), {3.5f, 1, 1}));
  GameObject& ball = group.AddChild("Ball", {0, 4, 0});
  ball.Add<MeshRenderer>(Mesh::Sphere(1));
  const auto isShaded = [&](Vec2 point) { return InWorld(Vec3(point, 0)).r < 0.9f; };
  // This point and the next each lie in the shadow of one caster alone, so together they tell
  // which part of the outline changed and whether the other was kept.
  const Vec2 barEnd{3.7f, -1.6f};
  const Vec2 ballSide{1.2f, 2.4f};
  Shoot();
  ASSERT_TRUE(isShaded(barEnd));
  ASSERT_TRUE(isShaded(ballSide));

  // Each step changes one caster, while the other's part of the outline is kept.
  bar.SetLocalEuler({0, 0, 90});
  Shoot();
  EXPECT_FALSE(isShaded(barEnd)) << "turned";
  EXPECT_TRUE(isShaded(ballSide));

  bar.SetLocalEuler({0, 0, 0});
  ball.SetLocalPosition({-4, 4, 0});
  Shoot();
  EXPECT_TRUE(isShaded(barEnd));
  EXPECT_FALSE(isShaded(ballSide)) << "moved";
  EXPECT_TRUE(isShaded({-2.8f, 2.4f})) << "moved";

  ball.Destroy();
  Shoot();
  EXPECT_FALSE(isShaded({-2.8f, 2.4f})) << "removed";
  EXPECT_TRUE(isShaded(barEnd));

  group.AddChild("Ball", {0, 4, 0}).Add<MeshRenderer>(Mesh::Sphere(1));
  Shoot();
  EXPECT_TRUE(isShaded(ballSide)) << "added";

  GameObject& sun = Spawn();
  // Light along (-1, 1, 2) shifts by 2 to the left and 2 up over the 4 to the wall, so the shadow
  // leaves the lower right for the upper left.
  sun.SetRotation(LookRotation(Vec3(-1, 1, 2), kUp));
  Lighting::Current().sun = sun.Add<Light>();
  Shoot();
  EXPECT_FALSE(isShaded(barEnd)) << "the sun turned";
  EXPECT_TRUE(isShaded({-3.9f, 1.2f})) << "the sun turned";
}

TEST_F(MeshTest, AStillShadowShowsEachChangeThatReachesItsCasters) {
  camera->SetBackground(kWhite);
  struct Casters {
    GameObject& holder;  ///< Above the shadow's object.
    GameObject& arm;
    GameObject& ball;
    GameObject& stray;  ///< A caster outside the shadow.
  };
  // Builds the same scene each time, so that two of them differ only in what is done afterwards.
  // The ball hangs from an arm and the group from a holder, so a change can also reach a caster
  // through the objects above it.
  const auto build = [] {
    GameObject& holder = Spawn();
    GameObject& group = holder.AddChild("Group");
    group.Add<DropShadow>().OnWall(4);
    group.AddChild("Bar").Add<MeshRenderer>(Mesh::Sphere(1).Placed(Vec3(0), Vec3(0), {3.5f, 1, 1}));
    GameObject& arm = group.AddChild("Arm");
    GameObject& ball = arm.AddChild("Ball", {0, 3.5f, 0});
    ball.Add<MeshRenderer>(Mesh::Sphere(1));
    GameObject& stray = Spawn({-3, -4, 0});
    stray.Add<MeshRenderer>(Mesh::Sphere(1));
    return Casters{holder, arm, ball, stray};
  };
  using Change = void (*)(const Casters&);
  // Each case has a name, what is done before the first picture, and the change itself. Only the
  // activation needs the middle one: the arm must be off, and drawn so, before turning it on is a
  // change.
  const std::tuple<const char*, Change, Change> cases[] = {
      {"moved", nullptr,
       [](const Casters& c) {
         c.ball.SetLocalPosition({2, 3.5f, 0});
       }},
      {"moved by its parent", nullptr,
       [](const Casters& c) {
         c.arm.SetLocalEuler({0, 0, 60});
       }},
      {"moved with the shadow", nullptr,
       [](const Casters& c) {
         c.holder.SetLocalEuler({0, 0, 30});
       }},
      {"moved in", nullptr, [](const Casters& c) { c.stray.SetParent(c.arm); }},
      {"moved out", nullptr, [](const Casters& c) { c.ball.SetParent(c.stray); }},
      {"deactivated", nullptr, [](const Casters& c) { c.arm.SetActive(false); }},
      {"activated", [](const Casters& c) { c.arm.SetActive(false); }, [](const Casters& c) { c.arm.SetActive(true); }},
      {"disabled", nullptr, [](const Casters& c) { c.ball.Get<MeshRenderer>()->SetEnabled(false); }},
      {"added", nullptr,
       [](const Casters& c) {
         c.arm.AddChild("Ball", {-3, 1, 0}).Add<MeshRenderer>(Mesh::Sphere(1.5f));
       }},
      {"its mesh edited", nullptr, [](const Casters& c) { c.ball.Get<MeshRenderer>()->EditMesh() = Mesh::Sphere(2); }},
      // Last, as the sun stays turned.
      {"the sun turned", nullptr,
       [](const Casters&) {
         GameObject& sun = Spawn();
         sun.SetRotation(LookRotation(Vec3(-1, 1, 2), kUp));
         Lighting::Current().sun = sun.Add<Light>();
       }},
  };
  // Samples a grid of 17 by 17 points, 0.75 apart, so that no case needs points of its own.
  const auto shades = [&] {
    std::vector<Color> seen;
    for (float x = -6; x <= 6; x += 0.75f) {
      for (float y = -6; y <= 6; y += 0.75f) seen.push_back(InWorld({x, y, 0}));
    }
    return seen;
  };
  // Runs a case on two scenes. The kept one is drawn twice so that its shadow stands still, then
  // changed and drawn again; the fresh one is changed before its first picture and so has nothing
  // of its own to draw from. Both must look alike, and the wanted picture must differ from the
  // still one somewhere, or a case that alters nothing would pass.
  const auto check = [&](const char* name, Change before, Change change) {
    const Casters kept = build();
    if (before) before(kept);
    Shoot();
    Shoot();
    const std::vector<Color> still = shades();
    change(kept);
    Shoot();
    const std::vector<Color> changed = shades();
    // The kept scene has to go before the fresh one is drawn, or the shadows of both would fall on
    // the wall together.
    kept.holder.Destroy();
    kept.stray.Destroy();
    const Casters fresh = build();
    if (before) before(fresh);
    change(fresh);
    Shoot();
    const std::vector<Color> wanted = shades();
    fresh.holder.Destroy();
    fresh.stray.Destroy();
    bool shows = false;
    for (size_t i = 0; i < wanted.size(); ++i) {
      shows |= !Looks(still[i], wanted[i], 0.01f);
      EXPECT_TRUE(Looks(changed[i], wanted[i], 0.01f)) << name << " " << i;
    }
    EXPECT_TRUE(shows) << name << ": the change shows nowhere";
  };
  for (const auto& [name, before, change] : cases) check(name, before, change);
}

TEST_F(MeshTest, AShadowMovedWithAllItsCastersAlikeShowsEachChangeOfOneOfThem) {
  camera->SetBackground(kWhite);
  struct Casters {
    GameObject& group;
    GameObject& bar;
    GameObject& ball;
  };
  const auto build = [](Vec3 at) {
    GameObject& group = Spawn(at);
    group.Add<DropShadow>().OnWall(4);
    GameObject& bar = group.AddChild("Bar");
    bar.Add<MeshRenderer>(Mesh::Sphere(1).Placed(Vec3(0), Vec3(0), {3.5f, 1, 1}));
    GameObject& ball = group.AddChild("Ball", {0, 4, 0});
    ball.Add<MeshRenderer>(Mesh::Sphere(1));
    return Casters{group, bar, ball};
  };
  const auto isShaded = [&](Vec2 point) { return InWorld(Vec3(point, 0)).r < 0.9f; };
  const Casters casters = build(Vec3(0));
  Shoot();
  ASSERT_TRUE(isShaded({3.7f, -1.6f}));

  casters.group.SetPosition({-3, 0, 0});
  Shoot();
  EXPECT_FALSE(isShaded({3.7f, -1.6f})) << "where the bar's end was";
  // The bar's end goes along with the group: 3.7 - 3 = 0.7.
  EXPECT_TRUE(isShaded({0.7f, -1.6f})) << "where it is";

  // Each step changes one caster as the group moves on, so that only it is unlike the others.
  casters.ball.SetLocalPosition({3, 4, 0});
  Shoot();
  EXPECT_TRUE(isShaded({1.2f, 2.4f})) << "the ball moved alone";
  EXPECT_FALSE(isShaded({-1.8f, 2.4f})) << "the ball moved alone";
  EXPECT_TRUE(isShaded({-4.6f, -1.6f})) << "the bar stayed";

  casters.group.SetPosition({-2.5f, 0, 0});
  casters.bar.SetLocalEuler({0, 0, 90});
  Shoot();
  EXPECT_TRUE(isShaded({-1.3f, -4.2f})) << "the bar turned";

  casters.group.SetPosition({0, 0, 0});
  casters.bar.SetLocalEuler(Vec3(0));
  casters.bar.SetLocalScale({0.5f, 1, 1});
  Shoot();
  // At half its length the bar reaches 1.75 from its middle, so its shadow falls short of this
  // point but still covers the next.
  EXPECT_FALSE(isShaded({3.7f, -1.6f})) << "the bar shrunk";
  EXPECT_TRUE(isShaded({1.2f, -1.6f})) << "the bar shrunk";

  // Nearer the wall, the shadow is darker and sharper, as one that was always there.
  casters.group.SetPosition({0, 0, 2});
  Shoot();
  const Vec2 points[] = {{0, -0.5f}, {1.6f, -1.2f}, {3.8f, 3.2f}};
  std::vector<Color> shades;
  for (const Vec2 point : points) shades.push_back(InWorld(Vec3(point, 0)));
  casters.group.Destroy();
  // The twin is put where the group ended up, with the same ball and bar, and the old group is
  // gone by then, so the shades can be compared point by point.
  const Casters twin = build({0, 0, 2});
  twin.ball.SetLocalPosition({3, 4, 0});
  twin.bar.SetLocalScale({0.5f, 1, 1});
  Shoot();
  for (size_t i = 0; i < shades.size(); ++i) EXPECT_TRUE(Looks(InWorld(Vec3(points[i], 0)), shades[i], 0.01f)) << i;
}

TEST(Silhouette, ThatExpectsSomeOfItsPointsFindsTheSameOutermostOnesAsOneThatLooksAtEach) {
  const auto ring = [](Vec2 center, float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(center + UnitVector(360.0f * i / count + 5) * radius);
    return points;
  };
  const auto lattice = [](Vec2 corner, int count, float turn) {
    const Vec2 along = UnitVector(turn);
    const Vec2 across{-along.y, along.x};
    std::vector<Vec2> points;
    for (int row = 0; row < count; ++row) {
      for (int column = 0; column < count; ++column)
        points.push_back(corner + along * (column * 0.25f) + across * (row * 0.25f));
    }
    return points;
  };
  const auto joined = [](std::initializer_list<std::vector<Vec2>> parts) {
    std::vector<Vec2> points;
    for (const std::vector<Vec2>& part : parts) points.insert(points.end(), part.begin(), part.end());
    return points;
  };
  const std::vector<Vec2> rim = ring({3, -1}, 2, 48);
  const std::vector<Vec2> firstHalf(rim.begin(), rim.begin() + 24);
  const std::vector<Vec2> secondHalf(rim.begin() + 24, rim.end());
  // These reach at most 1.9 from the rim's centre, while the straight lines between the rim's
  // points come no nearer than 1.99, so none of them is outermost.
  const std::vector<Vec2> inside = joined({ring({3, -1}, 1.9f, 30), ring({3.2f, -0.8f}, 1, 17), {{3, -1}}});
  std::vector<Vec2> square = lattice({-1, 2}, 7, 0);
  std::vector<Vec2> squareBorder;
  // Taken backwards, so that where points tie, the expected ones come in another order than the
  // points themselves. The outcome must not depend on that.
  std::copy_if(square.rbegin(), square.rend(), std::back_inserter(squareBorder),
               [](Vec2 point) { return point.x == -1 || point.x == 0.5f || point.y == 2 || point.y == 3.5f; });
  const std::vector<Vec2> turned = lattice({0.3f, 0.1f}, 9, 90);
  const std::vector<Vec2> turnedBack(turned.rbegin(), turned.rend());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The points in the order that they are taken, and what is expected of them first, group by group.
  const std::tuple<const char*, std::vector<std::vector<Vec2>>, std::vector<std::vector<Vec2>>> cases[] = {
      {"a ring's inside before its rim", {joined({inside, rim})}, {rim}},
      {"a ring's rim before its inside", {joined({secondHalf, inside, firstHalf})}, {rim}},
      {"a part of the rim", {joined({inside, rim})}, {firstHalf}},
      {"a lattice whose rows tie", {square}, {squareBorder}},
      {"a lattice turned by 90 degrees", {turned}, {turnedBack}},
      {"groups of their own", {joined({inside, rim}), square, turned}, {rim, squareBorder, turnedBack}},
      {"a group within one taken before", {rim, inside}, {rim, inside}},
      {"a point that is not a number", {joined({firstHalf, {{nan, 0}}, inside, secondHalf})}, {rim}},
  };
  // What is expected may be all, some or none of the points that matter: a whole rim, half of it,
  // or a group inside one already taken. Expect comes before the points of its group, and both
  // silhouettes run on over a case's groups without a reset.
  for (const auto& [name, groups, expected] : cases) {
    Silhouette each;
    Silhouette expecting;
    for (size_t group = 0; group < groups.size(); ++group) {
      expecting.Expect(expected[group]);
      for (const Vec2 point : groups[group]) {
        each.Include(point);
        expecting.Include(point);
      }
    }
    // Compares bits, as == would take 0 and -0 for equal and a NaN for unlike itself. It sees just
    // the object itself, so it would compare addresses if these results came to hold pointers to
    // their numbers.
    const auto bytes = [](const auto& value) {
      const auto* first = reinterpret_cast<const uint8_t*>(&value);
      return std::vector<uint8_t>(first, first + sizeof(value));
    };
    EXPECT_EQ(bytes(expecting.Farthest()), bytes(each.Farthest())) << name;
    EXPECT_EQ(bytes(expecting.LeastWidth()), bytes(each.LeastWidth())) << name;
  }
}

TEST_F(MeshTest, AShadowOfCastersThatDipBelowItsPlaneIsWhatAllTheirVerticesMakeIt) {
  camera->SetBackground(kWhite);
  // The casters are not seen, so that the pictures show their shadow alone.
  constexpr int kUnseen = 5;
  camera->SetLayerMask(~(1u << kUnseen));
  Mesh ball = Mesh::Sphere(1.5f, 22);
  ball.Add(Mesh::Torus(1.47f, 0.135f, 22), Vec3(0), {90, 0, 0});
  const Mesh box = Mesh::Box({3, 2, 1});
  struct Part {
    const Mesh& mesh;
    Vec3 position;
    Vec3 euler;
  };
  // The wall lies at z = 4: the ball's sphere touches it and its band reaches 0.1 into it, as a ball resting on its
  // band does. The box's corners tie in some directions, where the first of them counts.
  const std::tuple<const char*, std::vector<Part>> cases[] = {
      {"a ball on its band", {{ball, {0, 0, 2.5f}, {0, 90, 0}}}},
      {"a ball rolled on its band", {{ball, {0, 0, 2.5f}, {37, 90, 0}}}},
      {"a ball rolled a quarter round", {{ball, {0, 0, 2.5f}, {90, 90, 0}}}},
      {"a box in line with the wall", {{box, {0, 0, 3.7f}, Vec3(0)}}},
      {"a box turned a quarter round", {{box, {0, 0, 3.2f}, {0, 90, 0}}}},
      {"a box turned a quarter round twice", {{box, {0, 0, 2.6f}, {90, 0, 90}}}},
      {"a box askew with a corner deep in the wall", {{box, {0.5f, 0, 3.4f}, {30, 20, 10}}}},
      {"a ball and a box", {{ball, {-2, 1, 2.5f}, {12, 90, 0}}, {box, {2, -1, 3.2f}, {0, 90, 0}}}},
  };
  // Draws the parts' shadow and returns the picture's bytes. Hulls take some frames to arrive, so
  // the scene steps until all parts have theirs, 20 times at most; without hulls it is drawn
  // before any step, which leaves the shadow to be made from the vertices. The check after the
  // loop makes sure that each picture is of the kind it stands for.
  const auto shadow = [&](const std::vector<Part>& parts, bool withHulls) {
    GameObject& group = Spawn();
    std::vector<const MeshRenderer*> looks;
    for (const Part& part : parts) {
      GameObject& look = group.AddChild("Part", part.position);
      look.SetLocalEuler(part.euler);
      look.SetLayer(kUnseen);
      looks.push_back(&look.Add<MeshRenderer>(part.mesh));
    }
    const auto haveHulls = [&] {
      return std::all_of(looks.begin(), looks.end(), [](const MeshRenderer* look) { return look->HullCorners(); });
    };
    for (int frame = 0; withHulls && !haveHulls() && frame < 20; ++frame) Step();
    EXPECT_EQ(haveHulls(), withHulls);
    // Added only once the hulls are there, so that no shadow made without them is kept.
    group.Add<DropShadow>().OnWall(4);
    Shoot();
    group.Destroy();
    return picture.bytes;
  };
  for (const auto& [name, parts] : cases) {
    const std::vector<uint8_t> plain = shadow(parts, false);
    const std::vector<uint8_t> fromHulls = shadow(parts, true);
    ASSERT_EQ(fromHulls.size(), plain.size());
    EXPECT_TRUE(std::equal(fromHulls.begin(), fromHulls.end(), plain.begin())) << name;
    // Two blank pictures would also be equal, so some byte has to be below the 255 that fills an
    // empty white one.
    EXPECT_LT(std::count(plain.begin(), plain.end(), 255), std::ssize(plain)) << name << ": no shadow";
  }
}

TEST_F(MeshTest, WhatLiesOutOfViewCostsNoVerticesButWhatReachesIntoItShows) {
  camera->SetBackground(kWhite);
  Shoot();
  // Taken from an empty scene, as whatever a frame draws by itself counts too.
  const int empty = Graphics::Vertices();
  for (int i = 0; i < 10; ++i) {
    GameObject& ball = Spawn({20, 3.0f * i, 0});
    ball.Add<MeshRenderer>(Mesh::Sphere(1));
    ball.Add<DropShadow>().OnWall(4);
    Spawn({-20, 3.0f * i, 0}).Add<ShapeRenderer>(Shape::Circle(1), kRed).SetSoftness(0.5f);
  }
  Shoot();
  EXPECT_EQ(Graphics::Vertices(), empty);

  // Both lie wholly beyond the left edge, at x = -5.4, but the shadow and the blur reach over it.
  GameObject& ball = Spawn({-6.5f, 1.6f, 0});
  ball.Add<MeshRenderer>(Mesh::Sphere(1));
  ball.Add<DropShadow>().OnWall(4);
  Spawn({-6, -5, 0}).Add<ShapeRenderer>(Shape::Circle(0.5f), kRed).SetSoftness(0.6f);
  Shoot();
  EXPECT_GT(Graphics::Vertices(), empty);
  EXPECT_LT(InWorld({-5.3f, 0, 0}).r, 0.9f) << "the shadow";
  // Red over white leaves the red channel full, so the blur is looked for in green.
  EXPECT_LT(InWorld({-5.35f, -5, 0}).g, 0.9f) << "the blur";
}

TEST_F(MeshTest, AShadowOnASurfaceGoesWithItAndStaysWithinItsReach) {
  camera->SetBackground(kWhite);
  GameObject& ball = Spawn();
  ball.Add<MeshRenderer>(Mesh::Sphere(1));
  // Its level 2 up lies where the wall of the test above stands.
  GameObject& tray = Spawn({0, 0, 6});
  // Turns the tray's up towards the camera, so its level of 2 lies at 6 - 2 = 4.
  tray.SetRotation(LookRotation(kUp, -kForward));
  ball.Add<DropShadow>().OnSurfaceOf(tray, 2).SetReach(3);
  Shoot();
  EXPECT_LT(InWorld({1.2f, -1.6f, 0}).r, 0.9f);

  // A reach of 3 round the tray now begins at x = 2, which leaves out the point at 1.2 although
  // the ball has not moved.
  tray.SetPosition({5, 0, 6});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({1.2f, -1.6f, 0}), kWhite));
}

TEST_F(MeshTest, BoundsFollowADeformation) {
  MeshRenderer& box = Spawn({0, 3, 0}).Add<MeshRenderer>(Mesh::Box(Vec3(2)));
  EXPECT_FLOAT_EQ(box.WorldBounds().max.y, 4);
  // The vertex is given in the box's own space, so the top goes to 3 + 5 = 8. No frame runs first:
  // the bounds must follow the edit at once.
  box.EditMesh().vertices[0].position.y = 5;
  EXPECT_FLOAT_EQ(box.WorldBounds().max.y, 8);
}

}  // namespace
}  // namespace zv
