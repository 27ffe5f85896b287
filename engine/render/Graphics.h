#pragma once

#include "engine/render/Texture.h"

namespace zv {

class Camera;

/// Draws frames. Nothing touches OpenGL until one is drawn, so a run that only steps needs no graphics device.
class Graphics {
 public:
  /// What shows where no camera draws, and beside the screen in a wide window.
  static constexpr Color kBackdrop = Color::Hex(0x12162B);

  /// Draws the scene as it stands to the window: the cameras, then the overlays.
  static void DrawFrame();
  /// Draws the scene as it stands and returns the whole window's pixels.
  static Bitmap Screenshot();
  /// Of the last frame that was drawn.
  static int DrawCalls();
  static int Vertices();
  /// The processor time of the last frame's drawing that the device spent clearing and drawing the triangles, while
  /// it is counted.
  static double DeviceSeconds();
  static void CountDeviceWork(bool isCounting);
  /// Waits until the device has drawn all that it was asked to, as showing the frame would.
  static void Finish();

  /// Below 1, the cameras draw fewer pixels and their picture is stretched. Canvases stay sharp, and neither screen
  /// units nor touches change.
  static void SetRenderScale(float scale);
  static float RenderScale();
  /// A developer's choice of scale, within the same bounds. What adapts the scale on its own leaves it alone from
  /// then on in this run.
  static void ChooseRenderScale(float scale);
  static bool IsRenderScaleChosen();
  /// The pixels that the cameras draw.
  static PixelSize Resolution();

 private:
  friend class Camera;
  static void DrawToTarget(const Camera& camera);
};

}  // namespace zv
