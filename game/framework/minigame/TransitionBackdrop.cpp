/*
 * Renders a game camera's view once into a texture and shows that texture on a full picture behind
 * the games, on a canvas one order below theirs. Capture only replaces the picture; whether it is
 * seen is up to Show and Hide. Until the first Capture, Show gives a plain kInk surface.
 */
#include "game/framework/minigame/TransitionBackdrop.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/kit/Theme.h"

namespace zv {

TransitionBackdrop::TransitionBackdrop()
    : _snapshotCamera(Object().AddChild("SnapshotCamera").Add<Camera>()),
      _backgroundImage(
          ui::Node(ui::CanvasNode(Object(), "Canvas", theme::kGameOrder - 1), "Picture").Add<Image>(kInk)) {
  // Stays disabled for good, since Capture asks for its single frames through RenderOnce.
  _snapshotCamera.SetEnabled(false);
  Hide();
}

void TransitionBackdrop::Capture(const Camera& camera) {
  const PixelSize size = Screen::Viewport().Size();
  // The texture is kept between captures and made anew only when there is none yet or the viewport
  // has changed its size.
  if (!_snapshotCamera.Target() || _snapshotCamera.Target()->Size() != size)
    _snapshotCamera.SetTarget(RenderTexture(size));
  _snapshotCamera.CopyViewFrom(camera);
  _snapshotCamera.RenderOnce();
  // White leaves the texture's colours as they are, where the initial kInk would tint them.
  _backgroundImage.SetColor(kWhite).SetTexture(*_snapshotCamera.Target());
}

void TransitionBackdrop::Show() { _backgroundImage.Object().SetActive(true); }

void TransitionBackdrop::Hide() { _backgroundImage.Object().SetActive(false); }

}  // namespace zv
