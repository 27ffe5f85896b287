#pragma once

#include <string>

#include "engine/core/AppLocal.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

// The pieces of what covers the game: dialogs, pages and full-screen ads. All of it moves in unscaled time.
namespace zv::services {

/// A new top-level canvas that fades in over the game and takes all its touches.
GameObject& OpenModal(std::string name, int sortOrder, Color backdrop);
/// Gives the touches back at once, fades the canvas out and destroys it.
void CloseModal(GameObject& modal);

/// Lets an object grow into its place.
void PopIn(GameObject& object, float delay = 0);

/// Raised as one of the keys below is pressed, for the game to give it its press sound.
inline AppLocal<Event<>> KeyPressed;

/// A key that is named after its label: "Not now" gives "NotNowButton".
Button& AddLabelledKey(GameObject& parent, const std::string& label, const Place& place, Color face);
/// A round key with a cross.
Button& AddCloseKey(GameObject& parent, std::string name, const Place& place);

}  // namespace zv::services
