#pragma once

#include <list>

#include "platform/Network.h"
#include "platform/web/Page.h"

namespace zv::platform {

/// Requests through the browser's fetch; a host on another origin must allow the page's.
class WebNetwork final : public Network {
 public:
  void Send(WebRequest request, std::function<void(const WebResponse&)> done) override;
  bool IsReachable() const override { return _network.call<bool>("isOnline"); }

  /// Hands over the answers that have come.
  void RunCompletions();
  /// Forgets the open requests; their completions never run.
  void Abandon() { _transfers.clear(); }

 private:
  struct Transfer {
    emscripten::val progress;  ///< Gets an `answer` when the request has ended.
    std::function<void(const WebResponse&)> done;
  };

  emscripten::val _network = PagePart("network");
  std::list<Transfer> _transfers;
};

}  // namespace zv::platform
