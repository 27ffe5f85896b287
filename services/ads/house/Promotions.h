#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Color.h"

namespace zv::services {

/// One game as a house ad presents it.
struct Promotion {
  std::string title;
  std::string tagline;  ///< About 38 letters fill the banner; more are set smaller.
  std::string sprite;   ///< A square icon that reads well on ink.
  Color color;          ///< A light accent: text on it is ink.
};

/// What the house ads promote. The game registers its collection at start-up.
class Promotions {
 public:
  static void Register(Promotion promotion);
  /// Each registered promotion in turn, from a random one on, but for the game being played; the collection itself
  /// while there are none. The icon of the one after it is decoded ahead.
  static Promotion Next();
  /// What Next will give once the game of this title is being played, without turning to it: so that a game's
  /// preparation can decode the art that the banner turns to as the game starts.
  static Promotion Upcoming(std::string_view playing);

  /// The title of the game being played, which is no news to the player; "" for none.
  static void SetPlaying(std::string title);
  /// Whether an ad that shows this title should turn to another.
  static bool IsStale(const std::string& title);

 private:
  /// The turn that Next takes while `playing` is played.
  static size_t DueTurn(std::string_view playing);
  static void PrepareUpcoming();

  struct Rota {
    std::vector<Promotion> promotions;
    size_t turn = 0;
    std::string playing;
  };
  static inline AppLocal<Rota> _rota;
};

}  // namespace zv::services
