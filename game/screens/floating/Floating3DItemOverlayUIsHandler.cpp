/*
 * Sets up a separate camera and plane for floating things, and keeps the corners of what that
 * camera sees. Initialize must run before the static functions are used, since they go through
 * Instance. When the screen is resized, the corners are measured first and the overlays told
 * afterwards, because they place things by those corners.
 */
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/kit/Theme.h"
#include "game/screens/OverlayUI.h"

namespace zv {
namespace {

// The last bit of a 32-bit mask, hence the unsigned 1u in the shift below.
constexpr int kLayer = 31;
/// Beyond the sight of any game's camera and the reach of its bodies.
constexpr Vec3 kFarAway{0, 0, -2000};
constexpr float kCameraDistance = 10;
constexpr float kHalfWidth = 5;

}  // namespace

Floating3DItemOverlayUIsHandler& Floating3DItemOverlayUIsHandler::AddTo(GameObject& parent) {
  GameObject& root = parent.AddChild("Floating", kFarAway);
  root.SetLayer(kLayer);
  Camera& camera = root.AddChild("Camera", -kForward * kCameraDistance).Add<Camera>();
  // Turns the half width into a half height: if the height were twice the width, 5 would become
  // 10.
  camera.SetOrthographic(kHalfWidth * Screen::kMinHeight / Screen::kWidth).SetFitsWidth(true);
  // The plane is 10 units from the camera, so things may reach 9 units towards it and 10 away
  // before they are clipped.
  camera.SetClipPlanes(1, 2 * kCameraDistance).SetLayerMask(1u << kLayer).SetOverlayOrder(theme::kHubOrder);
  return root.Add<Floating3DItemOverlayUIsHandler>(camera, root.AddChild("Plane"));
}

void Floating3DItemOverlayUIsHandler::Initialize() {
  Instance = this;
  // Reads Instance, so it has to follow the assignment.
  UpdateBorders();
  Screen::Resized().Add(this, [] {
    UpdateBorders();
    OverlayUI::UpdateOverlays();
  });
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  const Camera& camera = Instance->_camera;
  // Measuring at the plane's own distance puts both corners in the plane.
  const float distance = glm::distance(camera.Object().Position(), Instance->_overlaysParent.Position());
  Instance->_topLeft = camera.ViewportToWorld({0, 1}, distance);
  Instance->_bottomRight = camera.ViewportToWorld({1, 0}, distance);
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 point) {
  return Instance->_camera.ScreenToWorld(point, point.z);
}

}  // namespace zv
