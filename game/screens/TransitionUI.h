#pragma once

#include "game/screens/BaseUI.h"
#include "game/screens/ScreenTypes.h"

namespace zv {

/// An effect that covers a change of scene, and closes itself.
class TransitionUI : public BaseUI {
 public:
  TransitionParticleTypes TransitionType() const { return _type; }

 protected:
  explicit TransitionUI(TransitionParticleTypes type) : _type(type) {}

 private:
  TransitionParticleTypes _type;
};

}  // namespace zv
