#pragma once

namespace zv::autoplay {

class Player;

/// One gesture of someone who has not read the rules: a tap, a drag, a hold or two fingers anywhere the game takes
/// touches, and now and then a rest. It never presses the hub's corner keys, which would leave the run or spend a
/// joker; a game must come to its end under any other touch.
void Flail(Player& player);

}  // namespace zv::autoplay
