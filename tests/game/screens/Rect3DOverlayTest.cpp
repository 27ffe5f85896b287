/*
 * Places one element in a 3D overlay and compares its centre with the screen's bottom right
 * corner, converted to overlay space. `Open` does the first placing and `UpdateOverlays` applies
 * later changes.
 */
#include "engine/scene/Scene.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"
#include "game/screens/floating/Rect3DOverlayUI.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using Rect3DOverlayTest = EngineTest;

TEST_F(Rect3DOverlayTest, AnElementSitsOnItsAnchorAsItOpensAndAfterAnUpdate) {
  auto& handler = Floating3DItemOverlayUIsHandler::AddTo(Scene::Root());
  handler.Initialize();
  auto& overlay =
      handler.OverlaysParent().AddChild("Slots").Add<Rect3DOverlayUI>(OverlayTypes::ChestKeySystemOverlayUI);
  auto& element = overlay.Object().AddChild("Slot").Add<Rect3DOverlayUIElement>();
  element.Anchor = element.Pivot = {1, 0};
  element.Size = {2, 1};
  overlay.Initialize();
  overlay.Open();
  const Vec3 corner = Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint({1080, 0, 10});
  // The pivot is the element's own bottom right, so a size of 2 by 1 puts the centre 1 left and
  // 0.5 up.
  EXPECT_LT(glm::distance(element.Object().Position(), corner + Vec3(-1, 0.5f, 0)), 0.001f);

  element.Offset = {0, 3};
  OverlayUI::UpdateOverlays();
  // The offset of 3 adds to the half height: 0.5 + 3 = 3.5.
  EXPECT_LT(glm::distance(element.Object().Position(), corner + Vec3(-1, 3.5f, 0)), 0.001f);
}

}  // namespace
}  // namespace zv
