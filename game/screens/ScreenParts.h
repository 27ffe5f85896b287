#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"

// What the templates of the screens share.
namespace zv {

/// Adds a canvas, which is the wrapper that IPlixScripts asks for, and returns the one object in it. That covers the
/// screen, and is both the place for the screen's component and its main object.
GameObject& AddScreen(GameObject& parent, std::string name, int sortOrder);

struct Message {
  std::string icon;
  Color color;
  std::string title;
  std::string text;
};

/// A card in the middle of the screen that says one thing, with `footer` units left free at its bottom.
GameObject& AddMessageCard(GameObject& screen, const Message& message, float footer = 0);

}  // namespace zv
