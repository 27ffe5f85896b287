#pragma once

#include <functional>
#include <variant>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/LevelResultParameters.h"

namespace zv {

/// What a screen is opened with: nothing, a second chance's number, or the result of a level.
using ScreenParameters = std::variant<std::monostate, int, LevelResultParameters>;

/// A screen. Opening and closing switch its object on and off, or go through IPlixScripts if it is one, between the
/// hooks that it overrides.
class BaseUI : public Component {
 public:
  Event<> Opened;
  Event<> Closed;

  bool IsOpen() const { return _isOpen; }
  bool IsInitialized() const { return _isInitialized; }

  /// Runs OnInitialize the first time.
  void Initialize();
  /// Does nothing to a screen that is open.
  void Open(const ScreenParameters& parameters = {});
  /// Does nothing to a screen that is closed, and then does not run `onComplete` either.
  void Close(const std::function<void()>& onComplete = {});

 protected:
  BaseUI() = default;

  virtual void OnInitialize() {}
  virtual void OnBeforeOpen(const ScreenParameters&) {}
  virtual void OnAfterOpen(const ScreenParameters&) {}
  virtual void OnBeforeClose() {}
  virtual void OnAfterClose() {}

 private:
  void SetShown(bool isShown);

  bool _isOpen = false;
  bool _isInitialized = false;
};

}  // namespace zv
