#include "services/ads/house/Promotions.h"

#include "engine/core/Random.h"
#include "engine/ui/style/Palette.h"

namespace zv::services {

void Promotions::Register(Promotion promotion) {
  _rota->promotions.push_back(std::move(promotion));
  _rota->turn = Random::Effects().Int(0, static_cast<int>(_rota->promotions.size()));
}

Promotion Promotions::Next() {
  const std::vector<Promotion>& promotions = _rota->promotions;
  if (promotions.empty()) return {"Zelvantra", "Can you draw a perfect circle?", "ads/zelvantra", kMint};
  const Promotion* next = &promotions[_rota->turn++ % promotions.size()];
  if (IsStale(next->title)) next = &promotions[_rota->turn++ % promotions.size()];
  return *next;
}

void Promotions::SetPlaying(std::string title) { _rota->playing = std::move(title); }

bool Promotions::IsStale(const std::string& title) {
  return !title.empty() && title == _rota->playing && _rota->promotions.size() > 1;
}

}  // namespace zv::services
