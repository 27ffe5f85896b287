/*
 * Builds the tray, three slots and the flying key, with tray and slots laid out from the top right
 * corner of the screen. A smaller z is nearer to the viewer, so the tray lies at the back, with
 * the hollows and then the keys before it. The overlay's component comes last, as it takes the
 * flying key.
 */
#include "game/microgames/keys/scene/KeySlotsModel.h"

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/KeyMesh.h"

namespace zv::keys {
namespace {

constexpr int kSlots = 3;
constexpr float kSlotWidth = 0.82f;
constexpr float kKeyScale = 0.36f;
/// Below the panel's settings key, in plane units from the top right corner of the screen.
constexpr Vec2 kTrayCorner{-0.5f, -1.75f};
constexpr Vec2 kTraySize{kSlots * kSlotWidth + 0.24f, 0.8f};
constexpr Color kTray = Color::Hex(0x1C2240);
constexpr Color kHollow = Color::Hex(0x2C3563);

// Element may be any component with these four fields. Anchor and pivot are both the top right
// corner, so the offset runs from the screen's corner to the object's own, and negative values
// lead inwards.
template <class Element>
void Anchor(GameObject& object, Vec2 offset, Vec2 size) {
  auto& element = object.Add<Element>();
  element.Anchor = {1, 1};
  element.Pivot = {1, 1};
  element.Offset = offset;
  element.Size = size;
}

void AddTray(GameObject& overlay) {
  GameObject& tray = overlay.AddChild("Tray", {0, 0, 0.4f});
  Anchor<Rect3DOverlayUIElement>(tray, kTrayCorner, kTraySize);
  const Mesh pill = Mesh::RoundedBox({kTraySize.x, kTraySize.y, 0.3f}, 0.3f);
  tray.Add<MeshRenderer>(pill, kTray.Darker(0.3f)).SetGloss(0.2f);
  // The face is smaller than the pill behind it and raised by 0.04, so the darker rim is thin
  // above, at 0.008, and thick below, at 0.088.
  tray.AddChild("Face", {0, 0.04f, -0.08f}).Add<MeshRenderer>(pill.Placed(Vec3(0), Vec3(0), {0.97f, 0.88f, 1}), kTray);
}

void AddSlot(GameObject& overlay, int index) {
  GameObject& slot = overlay.AddChild("Slot" + std::to_string(index));
  // Counts back from the right, so slot 0 is the leftmost: the offset's x is -0.62 for slot 2 and
  // -2.26 for slot 0. Slot 0 then ends at -3.08, which leaves the same 0.12 to the tray's left
  // edge at -3.2 as there is on the right.
  const Vec2 offset = kTrayCorner - Vec2(0.12f + kSlotWidth * static_cast<float>(kSlots - 1 - index), 0.1f);
  Anchor<KeySlotRect3DOverlayUIElement>(slot, offset, {kSlotWidth, kTraySize.y - 0.2f});

  GameObject& look = slot.AddChild("KeySlot");
  look.SetLocalEuler({0, 0, 45});
  look.SetLocalScale(kKeyScale);
  look.AddChild("Hollow", {0, 0, 0.1f}).Add<MeshRenderer>(kit::KeyMesh(kHollow), kWhite);
  GameObject& key = look.AddChild("Key", {0, 0, -0.1f});
  key.Add<MeshRenderer>(kit::KeyMesh(), kWhite).SetGloss(0.7f);
  // KeySlot is given the golden key alone, so the hollow stays visible whether the slot is filled
  // or not.
  look.Add<KeySlot>(key);
}

}  // namespace

KeySlotsRect3DOverlayUI& AddKeySlots(GameObject& parent) {
  GameObject& overlay = parent.AddChild("KeySlots");
  AddTray(overlay);
  for (int index = 0; index < kSlots; ++index) AddSlot(overlay, index);
  GameObject& movingKey = overlay.AddChild("MovingKey", {0, 0, -0.5f});
  movingKey.AddChild("Look").Add<MeshRenderer>(kit::KeyMesh(), kWhite).SetGloss(0.7f);
  movingKey.SetLocalScale(0.6f);
  // Hidden until a flight begins: Fly shows it at its starting point and hides it on landing.
  movingKey.SetActive(false);
  return overlay.Add<KeySlotsRect3DOverlayUI>(movingKey);
}

}  // namespace zv::keys
