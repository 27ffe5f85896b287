/*
 * Decides which promotion an ad shows next, from one rota shared by all callers. The turn only
 * counts up between registrations and is reduced by the list's size on use; DueTurn steps over the
 * game being played.
 */
#include "services/ads/house/Promotions.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/style/Palette.h"

namespace zv::services {

void Promotions::Register(Promotion promotion) {
  _rota->promotions.push_back(std::move(promotion));
  // Drawn anew at each registration, so that the start can fall on the later entries too.
  _rota->turn = Random::Effects().Int(0, static_cast<int>(_rota->promotions.size()));
}

namespace {

/// The collection itself, while no game is registered.
Promotion Collection() { return {"Zelvantra", "Can you draw a perfect circle?", "ads/zelvantra", kMint}; }

bool Shows(const std::string& title, std::string_view playing, size_t count) {
  // A lone promotion is shown even during its own game. There is nothing to turn to, and the
  // banner would otherwise find itself stale in every frame.
  return !title.empty() && title == playing && count > 1;
}

}  // namespace

Promotion Promotions::Next() {
  const std::vector<Promotion>& promotions = _rota->promotions;
  if (promotions.empty()) return Collection();
  const size_t turn = DueTurn(_rota->playing);
  _rota->turn = turn + 1;
  // Needs the advanced turn, or it would prepare the icon that is being shown now.
  PrepareUpcoming();
  return promotions[turn % promotions.size()];
}

Promotion Promotions::Upcoming(std::string_view playing) {
  const std::vector<Promotion>& promotions = _rota->promotions;
  return promotions.empty() ? Collection() : promotions[DueTurn(playing) % promotions.size()];
}

// The list must not be empty, as its size is the divisor. With three promotions and turn 4, entry
// 1 is due; if that game is being played, the result is 5, for entry 2.
size_t Promotions::DueTurn(std::string_view playing) {
  const std::vector<Promotion>& promotions = _rota->promotions;
  const size_t turn = _rota->turn;
  return Shows(promotions[turn % promotions.size()].title, playing, promotions.size()) ? turn + 1 : turn;
}

void Promotions::SetPlaying(std::string title) {
  _rota->playing = std::move(title);
  PrepareUpcoming();
}

bool Promotions::IsStale(const std::string& title) { return Shows(title, _rota->playing, _rota->promotions.size()); }

void Promotions::PrepareUpcoming() {
  // An ad opens in the frame that a run ends, which has enough to do without decoding its icon.
  if (!_rota->promotions.empty()) Sprite::PrepareApart(Upcoming(_rota->playing).sprite);
}

}  // namespace zv::services
