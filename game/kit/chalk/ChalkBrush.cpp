/*
 * Carries a paint tool along with the brush's object and enables it for the length of a stroke.
 * Between StartDrawing and StopDrawing, OnUpdate eases the tool's radius towards the target, while
 * the caller moves the brush and reports its speed to Hiss.
 */
#include "game/kit/chalk/ChalkBrush.h"

#include "engine/core/Time.h"
#include "game/framework/feedback/SoundManager.h"

namespace zv::kit {
namespace {

constexpr float kQuietestSpeed = 0.05f;
constexpr float kRadiusRate = 10;

}  // namespace

ChalkBrush::ChalkBrush(PaintSurface& surface, float radius)
    : _surface(surface), _painter(Object().Add<PaintTool>(surface, kWhite, radius)), _targetRadius(radius) {
  _painter.SetEnabled(false);
}

void ChalkBrush::StartDrawing(Vec3 fingerPos) {
  // Moved before the tool is enabled, so that the stroke does not begin where the last one ended.
  MoveBrush(fingerPos);
  SetColorHue(kGreenHue);
  _painter.SetEnabled(true);
}

void ChalkBrush::SetColorHue(float hueValue) {
  _painter.color = Color::Hsv(std::clamp(hueValue, kRedHue, kGreenHue) / 360, 1, 1);
}

void ChalkBrush::Hiss(float speed) {
  const bool shouldPlay = speed >= kQuietestSpeed;
  // Stores the new state and compares the old one, so the loop is started or stopped only on a
  // change, however often this is called.
  if (std::exchange(_isSoundPlaying, shouldPlay) == shouldPlay) return;
  if (shouldPlay) {
    SoundManager::PlayOneShot(SoundTypes::Draw_ChalkSound, {.loop = true});
  } else {
    SoundManager::StopSound(SoundTypes::Draw_ChalkSound);
  }
}

void ChalkBrush::StopDrawing() {
  Hiss(0);
  // The tip paints late in the frame, which would miss the move that ends the stroke.
  if (_painter.IsEnabled()) _surface.Paint(Object().Position(), _painter.radius, _painter.color);
  _painter.SetEnabled(false);
}

void ChalkBrush::OnUpdate() {
  // At 60 frames a second the radius covers about a sixth of the remaining gap in each frame.
  if (_painter.IsEnabled()) _painter.radius = Lerp(_painter.radius, _targetRadius, Time::Delta() * kRadiusRate);
}

}  // namespace zv::kit
