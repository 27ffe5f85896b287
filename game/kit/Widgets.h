#pragma once

#include <string>

#include "engine/ui/style/Key.h"
#include "game/kit/Theme.h"

// The pieces that screens are put together from. Each creates one child of `parent`.
namespace zv::kit {

/// The part of a canvas that is safe to use: clear of notches and above the banner strip.
GameObject& ContentArea(GameObject& canvas);
/// The part of a content area that a game may fill: under the live score and above the joker key.
GameObject& PlayArea(GameObject& content);
/// Covers the screen with a colour, and keeps touches from what lies beneath.
Image& Scrim(GameObject& canvas, Color color = kInk.WithAlpha(0.86f));
Image& Card(GameObject& parent, std::string name, const Place& place, Color color = kRaised);
Text& Label(GameObject& parent, std::string name, const Place& place, std::string text, float size = theme::kBodyText,
            Color color = kChalk);
Icon& Symbol(GameObject& parent, std::string name, const Place& place, std::string icon, Color color = kChalk);
Image& Picture(GameObject& parent, std::string name, const Place& place, std::string_view art, Color tint = kWhite);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
/// Where a round key lies in a corner of the content area; `index` counts further keys inwards.
Place CornerPlace(Corner corner, int index = 0);
/// A round key with a Material icon.
Key& IconKey(GameObject& parent, std::string name, const Place& place, std::string icon, Color iconColor = kChalk);
/// A disc on the top right corner of `parent`, for a count or a small icon.
GameObject& Badge(GameObject& parent, Color color = kCoral, float size = 64);

/// A rounded track; returns the bar in it, whose fill amount starts at 0.
Image& ProgressBar(GameObject& parent, std::string name, const Place& place, Color color, Color track = kInk);
/// Art on a rounded ink tile, as games are shown in lists; returns the art's image.
Image& IconTile(GameObject& parent, std::string name, const Place& place, std::string_view art = {});
/// A short message on a pill that is as wide as its text and reads on any background.
Text& Pill(GameObject& parent, std::string name, const Place& place, std::string text, Color color = kRaised);

}  // namespace zv::kit
