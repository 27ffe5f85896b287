#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zv::services {

/// Asks the player to rate the game, in two steps. The provider decides whether anything is shown, and never tells
/// how the player answered.
class ReviewPrompt {
 public:
  /// Gets the name of the error, or nothing when the step succeeded. It may be called before the step returns.
  using Done = std::function<void(std::optional<std::string> error)>;

  virtual ~ReviewPrompt() = default;

  virtual void RequestFlow(Done done) = 0;
  /// After a successful request. `done` follows when the prompt has closed.
  virtual void LaunchFlow(Done done) = 0;
};

}  // namespace zv::services
