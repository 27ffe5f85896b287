#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Camera;
class Light;

/// The world that stays between levels when the games are called from it, through the bridge. Derive from it to make
/// it answer the bridge.
class CallableMGSMainWorld : public Component {
 public:
  CallableMGSMainWorld(Camera& camera, Light& light) : _camera(camera), _light(light) {}

  Camera& GetCamera() const { return _camera; }
  Light& GetLight() const { return _light; }

  virtual void Enable() {}
  virtual void Disable() {}
  virtual void Initialize() {}
  virtual void RefreshWorld() {}

 private:
  Camera& _camera;
  Light& _light;
};

}  // namespace zv
