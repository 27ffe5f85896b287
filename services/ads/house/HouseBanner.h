#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Rect.h"

namespace zv::services {

/// The strip at the bottom of the safe area. It turns to the next promotion every half minute, and at once when the
/// player starts the game that it shows.
class HouseBanner final : public Component {
 public:
  static constexpr float kHeight = 160;

  static HouseBanner& Open();

  HouseBanner();

  Event<> Clicked;

 private:
  void OnUpdate() override;
  void FitScreen();
  void ShowNextPromotion(bool fades = true);

  Rect& _strip;
  GameObject& _content;
  std::string _title;
  float _timeLeft = 0;
};

}  // namespace zv::services
