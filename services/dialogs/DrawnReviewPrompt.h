#pragma once

#include "services/dialogs/DialogCard.h"
#include "services/dialogs/ReviewPrompt.h"

namespace zv::services {

/// A card with five stars. The rating itself goes nowhere; choosing one opens the setting "storeUrl", if it is set.
class DrawnReviewPrompt final : public ReviewPrompt {
 public:
  DrawnReviewPrompt();
  void RequestFlow(Done done) override { done(std::nullopt); }
  void LaunchFlow(Done done) override;

 private:
  std::string _storeUrl;
  Ref<DialogCard> _card;
};

}  // namespace zv::services
