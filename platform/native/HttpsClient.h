#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Network.h"

namespace zv::platform {

class HttpsTransfer;

/// Web requests on a thread of their own, so that not even a handshake costs a frame anything. Nothing is set up
/// before the first request.
class HttpsClient final : public Network {
 public:
  HttpsClient();
  ~HttpsClient() override;

  void Send(WebRequest request, std::function<void(const WebResponse&)> done) override;
  /// Whether any interface but the loopback is up and has an address.
  bool IsReachable() const override;

  /// Also trusts the certificates in this PEM file.
  void TrustCertificates(std::string pemFile) { _trustedCaFile = std::move(pemFile); }
  /// Runs the completions of the requests that have ended.
  void RunCompletions();
  /// Drops the open requests and their completions.
  void Abandon();
  bool HasOpenRequests() const { return !_transfers.empty(); }

 private:
  void Run();
  HttpsTransfer* TakeEnded();

  std::string _trustedCaFile;
  std::vector<std::unique_ptr<HttpsTransfer>> _transfers;  // Main thread only.
  void* _multi = nullptr;
  std::thread _thread;
  std::atomic<bool> _isStopping = false;

  std::mutex _mutex;  // Guards the two queues.
  std::vector<HttpsTransfer*> _toStart;
  std::deque<HttpsTransfer*> _ended;
};

}  // namespace zv::platform
