#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the contents of the level-end popups share.
namespace zv {

struct ContentFrame {
  GameObject& main;    ///< The content's own object, which covers the screen.
  GameObject& screen;  ///< Takes the touches that miss the card's keys.
  GameObject& card;
  /// Plays "WithDelay" and "WithoutDelay", which bring the card in and end in "OnEnableFinished", and "Close", which
  /// takes it out and ends in "OnDisableFinished".
  Animator& animator;
};

/// A disc and a line that tell a won level from a lost one.
class ResultMark : public Component {
 public:
  ResultMark(Image& disc, Icon& icon, Text& verdict) : _disc(disc), _icon(icon), _verdict(verdict) {}
  void Show(bool success) const;

 private:
  Image& _disc;
  Icon& _icon;
  Text& _verdict;
};

/// Fills `wrapper` with a scrim and a card of `cardSize` in the middle of the safe area. The clip `afterOpening`,
/// when given, follows either opening by itself.
ContentFrame AddContentFrame(GameObject& wrapper, Vec2 cardSize, const std::string& afterOpening = "");

}  // namespace zv
