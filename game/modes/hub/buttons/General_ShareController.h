#pragma once

#include "engine/ui/style/Key.h"

namespace zv {

class MiniGameManager;

/// The key that shares a new best.
class General_ShareController : public Component {
 public:
  General_ShareController(MiniGameManager& game, Key& key, GameObject& hintContainer)
      : _manager(game), _key(key), _hintContainer(hintContainer) {}

  Button& GetButton() const { return _key; }
  /// With `earnsJoker`, a badge promises the bonus.
  void Open(bool earnsJoker);
  void Close();
  void ShareButtonPressed();

 private:
  MiniGameManager& _manager;
  Key& _key;
  GameObject& _hintContainer;
};

}  // namespace zv
