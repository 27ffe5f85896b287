#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "game/kit/Widgets.h"

namespace zv::menu {

/// A screen that slides in over the home screen as it is created, and destroys its object once it has closed.
///
///     GameObject& page = controller.OpenSheet("TrophySummary").AddHeader("Trophies", kAmber);
class MenuSheet final : public Component {
 public:
  explicit MenuSheet(GameObject& home);

  /// Its part of the screen that is clear of notches and the banner.
  GameObject& Content() const { return _content; }
  /// Adds a title and the key "BackButton", which closes the sheet. Returns the room that is left beneath them.
  GameObject& AddHeader(std::string title, Color color);
  void Close();

 private:
  void CloseFromButton();
  Tween SlideTo(float openness, float seconds);
  void SetOpenness(float openness);

  GameObject& _home;
  GameObject& _backdrop;
  GameObject& _slider;
  GameObject& _content;
  Tween _slide;
  float _openness = 0;
  bool _closingLock = false;
};

}  // namespace zv::menu
