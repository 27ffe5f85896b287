/*
 * Builds each button twice: as a solid key in the world and as an unseen touch button of the same
 * size and place on the canvas. PressedChanged links the two, so the key sinks under the finger.
 * What a click does is left to the code that receives the returned pair.
 */
#include "game/microgames/wheel/scene/ButtonModel.h"

#include "engine/core/Screen.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/style/Palette.h"

namespace zv::wheel {
namespace {

constexpr float kDepth = 0.5f;
constexpr float kLip = 0.24f;
constexpr float kIconRoom = 1.15f;

Mesh Pill(Vec2 size) {
  constexpr int kSteps = 14;
  const float radius = size.y / 2;
  std::vector<Vec2> outline;
  // Two half circles, the second mirrored through the center; the straight edges arise where they
  // join. A size of 6.6 by 1.65 gives a radius of 0.825 around x = ±2.475. The width must not be
  // less than the height, or the halves would cross.
  for (const float side : {1.0f, -1.0f}) {
    for (int step = 0; step <= kSteps; ++step) {
      const Vec2 round = UnitVector(180.0f * static_cast<float>(step) / kSteps - 90);
      outline.push_back(side * (Vec2(size.x / 2 - radius, 0) + radius * round));
    }
  }
  return Mesh::Extrusion(std::move(outline), kDepth, 0.16f);
}

void AddCaption(GameObject& cap, const ButtonLook& look) {
  const Color ink = InkOn(look.color);
  GameObject& label = cap.AddChild("Label", -kForward * (kDepth / 2 + 0.02f));
  label.Add<WorldText>(look.label, look.textSize, ink);
  if (*look.icon == '\0') return;
  label.SetLocalX(kIconRoom / 2);
  GameObject& icon = cap.AddChild("Icon", {kIconRoom * 1.2f - look.size.x / 2, 0, label.LocalPosition().z});
  icon.Add<WorldText>(look.icon, 0.95f, ink).SetTypeface(Typeface::Icons);
}

}  // namespace

SolidButton AddButton(GameObject& world, GameObject& canvas, const ButtonLook& look) {
  GameObject& key = world.AddChild(std::string(look.name) + "Key", kUp * look.y);
  key.SetLocalEuler({-8, 0, 0});
  key.AddChild("Base", {0, -kLip, 0.3f}).Add<MeshRenderer>(Pill(look.size + 0.1f), look.color.Darker(0.42f));
  // The cap must rest at the key's origin, since Sink sets its local position outright. The
  // caption is its child and sinks with it.
  GameObject& cap = key.AddChild("Cap");
  cap.Add<MeshRenderer>(Pill(look.size), look.color).SetGloss(0.6f);
  AddCaption(cap, look);
  auto& solid = key.Add<Wheel3DButton>(cap);

  const float toScreen = Screen::kWidth / kUnitsAcross;
  const Place place = Place::Center({0, look.y * toScreen}, look.size * toScreen);
  auto& button = ui::Node(canvas, std::string(look.name) + "Button", place).Add<Button>();
  button.PressedChanged.Add(&solid, &Wheel3DButton::SetHeld);
  return {solid, button};
}

}  // namespace zv::wheel
