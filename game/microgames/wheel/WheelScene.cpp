/*
 * Describes the reward wheel's scene as constant looks and assembles it from them. Build adds the
 * camera and canvas, then the three buttons, then the two wheels, and last the manager, which
 * receives references to all of these. The solid things go under Main in world units, while the
 * touch buttons go on the canvas.
 */
#include "game/microgames/wheel/WheelScene.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "game/kit/Theme.h"
#include "game/microgames/wheel/WheelOfFortuneManager.h"
#include "game/microgames/wheel/scene/ButtonModel.h"
#include "game/microgames/wheel/scene/WheelModel.h"

namespace zv::wheel {
namespace {

constexpr float kCameraDistance = 30;
constexpr Color kGold = Color::Hex(0xFFB62E);
constexpr Color kPaleGold = Color::Hex(0xFFDF8E);

constexpr WheelLook kSoftLook{
    .name = "SoftWheel",
    .title = "Lucky Wheel",
    .titleColor = kChalk,
    .rim = Color::Hex(0x4A57A6),
    .rays = Color::Hex(0x3A4588),
    .slices = {{{250, kCoral}, {50, kSky}, {150, kAmber}, {25, kLilac}, {100, kMint}, {75, Color::Hex(0xFF9FD0)}}},
};

constexpr WheelLook kMegaLook{
    .name = "MegaWheel",
    .title = "Mega Wheel",
    .titleColor = kGold,
    .rim = Color::Hex(0xF2A21F),
    .rays = Color::Hex(0x86602F),
    .slices = {{{2500, Color::Hex(0x6238D8)},
                {500, kPaleGold},
                {1000, kGold},
                {400, kPaleGold},
                {1500, kGold},
                {750, kPaleGold}}},
};

// The free spin and mega spin keys take nearly the same spot, which works because the first closes
// in 0.3 s while the soft wheel needs 0.5 s to shrink, and only then does the second open. The
// mega key reaches down to -5.575 and the decline key up to -5.975, which leaves a gap of 0.4.
constexpr ButtonLook kFreeSpinLook{"FreeSpin", "Free Spin", "", kMint, -4.95f, {6.6f, 1.65f}, 0.8f};
constexpr ButtonLook kMegaSpinLook{"MegaSpin", "Mega Spin", "smart_display", kAmber, -4.8f, {6.8f, 1.55f}, 0.74f};
constexpr ButtonLook kNoThanksLook{"NoThanks", "No thanks", "", Color::Hex(0x3A4588), -6.5f, {4.4f, 1.05f}, 0.48f};

/// Shows kUnitsAcross of the plane z = 0 on every screen.
void AddCamera(GameObject& parent) {
  // Half the height that matches kUnitsAcross at the narrowest proportions, turned into a field of
  // view at the camera's distance. On a 16:9 portrait screen it would be 8.89, and the angle about
  // 33 degrees.
  const float halfHeight = kUnitsAcross / 2 * Screen::kMinHeight / Screen::kWidth;
  Camera& camera = parent.AddChild("Camera", -kForward * kCameraDistance).Add<Camera>();
  camera.SetPerspective(2 * std::atan(halfHeight / kCameraDistance) * kRadiansToDegrees).SetFitsWidth(true);
  camera.SetClipPlanes(10, 50).SetBackground(kInk).SetDepth(1);
}

MicroGameManager& Build(GameObject& root) {
  GameObject& main = root.AddChild("Main");
  AddCamera(main);
  GameObject& canvas = ui::CanvasNode(main, "Canvas", theme::kHubOrder);
  ui::Node(canvas, "TouchArea").Add<TouchArea>();

  const SolidButton freeSpin = AddButton(main, canvas, kFreeSpinLook);
  const SolidButton megaSpin = AddButton(main, canvas, kMegaSpinLook);
  const SolidButton noThanks = AddButton(main, canvas, kNoThanksLook);
  // The structs are locals, but their members refer to components that live in the scene. The
  // manager keeps its own copy of level, so nothing points into this function after it returns.
  const WheelOfFortuneLevelManager level{.SoftWheel = AddSoftWheel(main, canvas, kSoftLook),
                                         .MegaWheel = AddMegaWheel(main, canvas, kMegaLook),
                                         .TurnButton = freeSpin.look,
                                         .RewardedButton = megaSpin.look,
                                         .NoThanksButton = noThanks.look};
  const MicroGameSettings settings{.is2DGame = false,
                                   .hideGamePanel = true,
                                   .showMoneyInPanel = true,
                                   .lighting = {.AmbientColor = {0.62f, 0.61f, 0.66f}},
                                   .rewardedButton = &megaSpin.button,
                                   .noThanksButton = &noThanks.button};
  return root.AddChild("Manager").Add<WheelOfFortuneManager>(settings, main, level, freeSpin.button);
}

}  // namespace

// Only hands over the builder; no object exists until Build is called with a root.
MicroGameTemplate WheelScene() { return {"WheelOfFortune", Build}; }

}  // namespace zv::wheel
