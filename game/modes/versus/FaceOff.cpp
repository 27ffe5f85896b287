/*
 * Sets up two portraits with a sign between them and describes their collision as animation
 * tracks. AddTo comes first, since Clash animates the objects whose references it returned. The
 * rival's name starts empty and is left for the caller to fill in.
 */
#include "game/modes/versus/FaceOff.h"

#include "game/kit/Widgets.h"

namespace zv::versus {
namespace {

constexpr float kAvatarSize = 260;
constexpr float kSideX = 270;
constexpr float kOffScreenX = 800;

Text& AddName(GameObject& avatar, std::string name) {
  return kit::Label(avatar, "Name", Place::Bottom({0, -66}, {420, 90}), std::move(name), 60).SetWrap(false);
}

}  // namespace

GameObject& Avatar(GameObject& parent, std::string name, Vec2 at, float size, Color color) {
  GameObject& disc = kit::Card(parent, std::move(name), Place::Center(at, Vec2(size)), color).SetCircle().Object();
  kit::Symbol(disc, "Portrait", Place::Fill(size * 0.15f), "person", kInk);
  return disc;
}

FaceOff FaceOff::AddTo(GameObject& parent, float y) {
  GameObject& player = Avatar(parent, "Player", {-kSideX, y}, kAvatarSize, kSky);
  GameObject& rival = Avatar(parent, "Rival", {kSideX, y}, kAvatarSize, kCoral);
  AddName(player, "You");
  GameObject& sign = kit::Label(parent, "Sign", Place::Center({0, y}, {240, 160}), "VS", 116, kAmber).Object();
  return {player, rival, sign, AddName(rival, "")};
}

// The portraits are 260 wide, so at `impact`, with centres at -130 and 130, they just touch; then
// they spring back to 270 on either side. The sign grows from 0.1 seconds later, once the gap has
// begun to open.
AnimationClip& FaceOff::Clash(AnimationClip& clip, float impact) const {
  const auto rush = [impact](float side) -> AnimationClip::Keys {
    return {{0, side * kOffScreenX},
            {impact, side * kAvatarSize / 2, Ease::InQuad},
            {impact + 0.3f, side * kSideX, Ease::OutBack}};
  };
  return clip.LocalX(player, rush(-1))
      .LocalX(rival, rush(1))
      .Scale(sign, {{impact + 0.1f, 0}, {impact + 0.35f, 1, Ease::OutBack}});
}

}  // namespace zv::versus
