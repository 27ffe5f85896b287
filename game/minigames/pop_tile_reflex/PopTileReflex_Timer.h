#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"

namespace zv::pop_tile_reflex {

/// The countdown, shown as the fill of an image.
class PopTileReflex_Timer : public Component {
 public:
  Event<> TimeEnded;

  explicit PopTileReflex_Timer(Image& timerImage) : _timerImage(timerImage) {}

  /// Starts counting down from `seconds`.
  void Initialize(float seconds);
  /// Shows `seconds` as full, and waits.
  void ResetTimer(float seconds);
  void IncreaseTime(float seconds);
  void Stop() { _initialized = false; }

 private:
  void OnUpdate() override;
  void Show();

  Image& _timerImage;
  float _time = 10;  ///< What a full image stands for.
  float _currentTime = 10;
  bool _initialized = false;
};

}  // namespace zv::pop_tile_reflex
