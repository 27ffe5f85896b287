/*
 * Records each request, then either passes it to the real client or queues the scripted answer,
 * which is delivered in RunCompletions and not inside Send.
 */
#include "platform/headless/HeadlessNetwork.h"

namespace zv::platform {

void HeadlessNetwork::Send(WebRequest request, std::function<void(const WebResponse&)> done) {
  requests.push_back(request);
  if (!answer) {
    _https.Send(std::move(request), std::move(done));
  } else if (const std::optional<WebResponse> response = answer(request); response && done) {
    _scriptedCompletions.emplace_back([done = std::move(done), response] { done(*response); });
  }
}

void HeadlessNetwork::RunCompletions() {
  // The count is fixed beforehand, so a request sent by a completion gets its scripted answer in
  // the next call.
  for (size_t left = _scriptedCompletions.size(); left > 0; --left) {
    const std::function<void()> completion = std::move(_scriptedCompletions.front());
    _scriptedCompletions.pop_front();
    completion();
  }
  _https.RunCompletions();
}

void HeadlessNetwork::Abandon() {
  _scriptedCompletions.clear();
  _https.Abandon();
}

}  // namespace zv::platform
