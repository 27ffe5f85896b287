#pragma once

#include <functional>
#include <string>

namespace zv::platform {

struct WebRequest {
  std::string url;
  std::string jsonBody;  ///< Posted when not empty; otherwise the request is a GET.
  float timeoutSeconds = 10;
};

struct WebResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< Why no answer came.

  bool Succeeded() const { return status >= 200 && status < 300; }
};

class Network {
 public:
  virtual ~Network() = default;

  /// Sends over HTTPS, verifying the certificate, and never blocks. `done` runs in a later Platform::Poll.
  virtual void Send(WebRequest request, std::function<void(const WebResponse&)> done) = 0;
  /// Whether the system believes that it has a network.
  virtual bool IsReachable() const = 0;
};

}  // namespace zv::platform
