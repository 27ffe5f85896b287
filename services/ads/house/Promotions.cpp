#include "services/ads/house/Promotions.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/style/Palette.h"

namespace zv::services {

void Promotions::Register(Promotion promotion) {
  _rota->promotions.push_back(std::move(promotion));
  _rota->turn = Random::Effects().Int(0, static_cast<int>(_rota->promotions.size()));
}

Promotion Promotions::Next() {
  const std::vector<Promotion>& promotions = _rota->promotions;
  if (promotions.empty()) return {"Zelvantra", "Can you draw a perfect circle?", "ads/zelvantra", kMint};
  const size_t turn = UpcomingTurn();
  _rota->turn = turn + 1;
  PrepareUpcoming();
  return promotions[turn % promotions.size()];
}

void Promotions::SetPlaying(std::string title) {
  _rota->playing = std::move(title);
  PrepareUpcoming();
}

bool Promotions::IsStale(const std::string& title) {
  return !title.empty() && title == _rota->playing && _rota->promotions.size() > 1;
}

size_t Promotions::UpcomingTurn() {
  const std::vector<Promotion>& promotions = _rota->promotions;
  return IsStale(promotions[_rota->turn % promotions.size()].title) ? _rota->turn + 1 : _rota->turn;
}

void Promotions::PrepareUpcoming() {
  // An ad opens in the frame that a run ends, which has enough to do without decoding its icon.
  const std::vector<Promotion>& promotions = _rota->promotions;
  if (!promotions.empty()) Sprite::PrepareApart(promotions[UpcomingTurn() % promotions.size()].sprite);
}

}  // namespace zv::services
