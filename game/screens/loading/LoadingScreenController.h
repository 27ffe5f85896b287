#pragma once

#include "engine/animation/Routine.h"
#include "engine/ui/Image.h"

namespace zv {

/// Covers the game while it starts, and destroys itself once the SDK has the answer to the tracking request and has
/// fetched remote configuration.
class LoadingScreenController : public Component {
 public:
  static void AddTo(GameObject& parent);

  explicit LoadingScreenController(Image& fillingBar) : _fillingBar(fillingBar) {}

 private:
  void OnCreate() override;
  Routine Creep();
  Routine EndWhenLoaded();

  Image& _fillingBar;
  RoutineHandle _creeping;
};

}  // namespace zv
