#include "sdk/core/runtime/RatingSystem.h"

#include "sdk/core/TembrixSDK.h"
#include "services/Services.h"
#include "services/dialogs/ReviewPrompt.h"

namespace zv::sdk {
namespace {

services::ReviewPrompt& Prompt() { return services::Services::Get<services::ReviewPrompt>(); }

void LogIfFailed(const std::optional<std::string>& error) {
  if (error) TembrixSDK::LogError("RatingSystem", *error);
}

}  // namespace

void RatingSystem::RatingSystemInit() { TembrixSDK::AddListener(events::kRate, Rate); }

void RatingSystem::Rate() {
  Prompt().RequestFlow([](const std::optional<std::string>& error) {
    LogIfFailed(error);
    if (!error) Prompt().LaunchFlow(LogIfFailed);
  });
}

}  // namespace zv::sdk
