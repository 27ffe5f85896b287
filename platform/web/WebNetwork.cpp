/*
 * Hands each request to the page's network object and keeps the progress object it returns beside
 * the completion. Nothing calls back into this class: RunCompletions looks for progress objects
 * that have got an answer.
 */
#include "platform/web/WebNetwork.h"

#include <algorithm>

namespace zv::platform {

void WebNetwork::Send(WebRequest request, std::function<void(const WebResponse&)> done) {
  _transfers.push_back(
      {_network.call<emscripten::val>("send", request.url, request.jsonBody, request.timeoutSeconds), std::move(done)});
}

void WebNetwork::RunCompletions() {
  // A completion may send or abandon requests, so the search starts over after each.
  const auto hasEnded = [](const Transfer& transfer) { return !transfer.progress["answer"].isNull(); };
  while (true) {
    // Among the ended requests, the one sent first goes first.
    const auto ended = std::find_if(_transfers.begin(), _transfers.end(), hasEnded);
    if (ended == _transfers.end()) return;
    const Transfer transfer = std::move(*ended);
    // Taken off the list before the completion runs, since that may call Abandon and clear the
    // list.
    _transfers.erase(ended);

    const emscripten::val answer = transfer.progress["answer"];
    if (!transfer.done) continue;
    transfer.done({.status = answer["status"].as<int>(),
                   .body = answer["body"].as<std::string>(),
                   .error = answer["error"].as<std::string>()});
  }
}

}  // namespace zv::platform
