/*
 * Assembles the chest room under one root: camera, light, chests, places, key rack and interface
 * go into "Main", and the manager that runs them goes beside it. The chests are all made at the
 * origin of "Main", and it is the manager that deals them out to the places when the room is
 * activated. Build passes the parts on as references and pointers to scene objects, so its local
 * structs may go when it returns.
 */
#include "game/microgames/chestroom/ChestroomScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "game/kit/Theme.h"
#include "game/kit/Widgets.h"
#include "game/kit/WorldView.h"
#include "game/microgames/chestroom/ChestPicker.h"
#include "game/microgames/chestroom/ChestroomMicroGame.h"
#include "game/microgames/chestroom/RewardedChestBehaviour.h"
#include "game/microgames/chestroom/scene/ChestModel.h"
#include "game/microgames/chestroom/scene/KeyRackModel.h"
#include "game/microgames/chestroom/scene/RoomModel.h"

namespace zv::chestroom {
namespace {

constexpr Vec3 kCameraLooksAt{0, 1.2f, 1.4f};
// At (0, 12.2, -11.6) the camera is 11 above its target and 13 in front of it, so it looks down at
// about 40 degrees. The chests' labels are tilted by the same angle; move one and the other has to
// follow.
constexpr Vec3 kCameraAt = kCameraLooksAt + Vec3(0, 11, -13);
constexpr float kUnitsAcross = 10.4f;
// A chest is 1.9 wide and its collider 2.1, so neighbours in a row keep 0.65 between their
// colliders. The collider is 1.55 deep, which leaves 1.05 between rows.
constexpr Vec2 kPlaceSpacing{2.75f, 2.6f};
constexpr float kFrontRowZ = -1.6f;

constexpr Color kGem = Color::Hex(0xB39DFF);
constexpr ChestLook kCoinChest{Color::Hex(0xA8683F), Color::Hex(0x4A5168), kAmber, "ui/coin"};
constexpr ChestLook kGemChest{Color::Hex(0x5B4A9E), Color::Hex(0xC9CEDD), kGem, "ui/gem"};
constexpr ChestLook kMegaChest{Color::Hex(0xD2362F), kAmber, kAmber, "ui/coin", true};
// Five coin chests, three gem chests and the mega chest make nine, one for each place of the 3 by
// 3 grid. The sum must not fall below the number of places, because the shuffle takes a different
// chest for each.
constexpr int kCoinChests = 5;
constexpr int kGemChests = 3;

Camera& AddCamera(GameObject& main) {
  Camera& camera = main.AddChild("Camera").Add<Camera>();
  kit::AimPerspective(camera, kCameraAt, kCameraLooksAt, kUnitsAcross, 2, 60);
  camera.SetBackground(kInk).SetDepth(1);
  return camera;
}

std::vector<Ref<GameObject>> AddPlaces(GameObject& main) {
  std::vector<Ref<GameObject>> places;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Columns stand at x = -2.75, 0 and 2.75, and rows run back from the front at z = -1.6, 1
      // and 3.6. The size of the list serves as the index, so "Place5" is row 1, column 2, at
      // (2.75, 0, 1).
      const Vec3 at{kPlaceSpacing.x * static_cast<float>(column - 1), 0,
                    kFrontRowZ + kPlaceSpacing.y * static_cast<float>(row)};
      places.emplace_back(main.AddChild("Place" + std::to_string(places.size()), at));
    }
  }
  return places;
}

std::vector<Ref<BaseChestBehaviour>> AddChests(GameObject& main) {
  std::vector<Ref<BaseChestBehaviour>> chests;
  // The names count on through both calls, as the list grows with each chest: coins are "Chest0"
  // to "Chest4", gems "Chest5" to "Chest7".
  const auto add = [&](const ChestLook& look, int count, bool isPrimary) {
    for (int i = 0; i < count; ++i) {
      const ChestParts parts = AddChest(main, "Chest" + std::to_string(chests.size()), look);
      chests.emplace_back(parts.chest.Add<ChestBehaviour>(parts.amount, parts.animator, isPrimary));
    }
  };
  add(kCoinChest, kCoinChests, true);
  add(kGemChest, kGemChests, false);
  const ChestParts mega = AddChest(main, "MegaChest", kMegaChest);
  // Goes into the same list, so it is shuffled, reset and paid like the others, though it is
  // opened by an ad and takes no key.
  chests.emplace_back(mega.chest.Add<RewardedChestBehaviour>(mega.amount, mega.animator, true));
  return chests;
}

// References to buttons that live in the scene; the struct only carries them from AddInterface to
// Build.
struct Buttons {
  Button& moreKeys;
  Button& leave;
};

/// Over the hub, which a level that is ending may show beneath the room.
Buttons AddInterface(GameObject& main, const Camera& camera) {
  GameObject& canvas = ui::CanvasNode(main, "Canvas", theme::kOverlayOrder);
  GameObject& picker = ui::Node(canvas, "TouchArea");
  picker.Add<TouchArea>();
  // The picker needs the room's camera because the chests are solid things that a tap on the
  // canvas has to be traced to.
  picker.Add<ChestPicker>(camera);
  GameObject& content = kit::ContentArea(canvas);
  kit::Label(content, "Title", Place::Top({90, -100}, {560, 110}), "Chest Room", theme::kTitleText, kAmber);
  Key& moreKeys = ui::AddKey(content, "MoreKeysButton", Place::Bottom({0, 290}, {760, 190}), kAmber);
  moreKeys.SetIcon("smart_display").SetLabel("3 More Keys", theme::kButtonText);
  Key& leave = ui::AddKey(content, "LeaveButton", Place::Bottom({0, 90}, {460, 150}), kRaised);
  leave.SetLabel("Leave", 60);
  return {moreKeys, leave};
}

MicroGameManager& Build(GameObject& root) {
  GameObject& main = root.AddChild("Main");
  const Camera& camera = AddCamera(main);
  Light& sun = AddRoom(main);
  ChestroomLevel level{.chests = AddChests(main),
                       .chestParents = AddPlaces(main),
                       .keyBehaviours = AddKeyRack(main, {0, 5.5f, kBackWallZ - 0.2f})};
  const Buttons buttons = AddInterface(main, camera);
  // Taking the address of a reference member gives the address of the button itself, so these
  // pointers stay good after the local buttons struct is gone.
  const MicroGameSettings settings{.is2DGame = false,
                                   .stayOpen = true,
                                   .hideGamePanel = true,
                                   .showMoneyInPanel = true,
                                   .lighting = {.SunSource = sun, .AmbientColor = {0.5f, 0.48f, 0.58f}},
                                   .rewardedButton = &buttons.moreKeys,
                                   .noThanksButton = &buttons.leave};
  return root.AddChild("Manager").Add<ChestroomMicroGame>(settings, main, std::move(level));
}

}  // namespace

// Build is handed over and not called, so no part of the room exists until the template is used.
MicroGameTemplate ChestroomScene() { return {"Chestroom", Build}; }

}  // namespace zv::chestroom
