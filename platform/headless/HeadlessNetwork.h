#pragma once

#include <deque>
#include <optional>

#include "platform/native/HttpsClient.h"

namespace zv::platform {

/// Notes every request, and sends it over real HTTPS unless a script answers in the server's place.
class HeadlessNetwork final : public Network {
 public:
  void Send(WebRequest request, std::function<void(const WebResponse&)> done) override;
  bool IsReachable() const override { return isReachable; }

  HttpsClient& Https() { return _https; }
  void RunCompletions();
  void Abandon();

  bool isReachable = true;
  /// When set, nothing is sent: this gives the answer for the next frame, or nothing for a server that never answers.
  std::function<std::optional<WebResponse>(const WebRequest&)> answer;
  std::vector<WebRequest> requests;

 private:
  HttpsClient _https;
  std::deque<std::function<void()>> _scriptedCompletions;
};

}  // namespace zv::platform
