/*
 * Runs HTTPS transfers on a thread of its own and delivers their results on the thread that calls
 * RunCompletions. Send creates a transfer and queues it in `_toStart`; Run hands it to curl and,
 * when it has ended, puts it in `_ended`. The mutex guards these two queues. `_transfers` owns the
 * transfers and stays with the caller's side, while the curl thread sees bare pointers.
 */
#include "platform/native/HttpsClient.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <utility>

#include "platform/native/HttpsTransfer.h"

namespace zv::platform {
namespace {

// Can be long, because Send and Abandon wake the thread early.
constexpr int kLongestSleepMs = 60'000;

bool LeadsOutside(const ifaddrs& interface) {
  // An interface may have no address at all, so the pointer is tested first.
  const bool hasAddress =
      interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

HttpsClient::HttpsClient() = default;

HttpsClient::~HttpsClient() { Abandon(); }

void HttpsClient::Send(WebRequest request, std::function<void(const WebResponse&)> done) {
  // Starts curl and the thread with the first request, and again with the first one after Abandon.
  if (!_multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _isStopping = false;
    _thread = std::thread([this] { Run(); });
  }
  _transfers.push_back(std::make_unique<HttpsTransfer>(request, _trustedCaFile, std::move(done)));
  const std::lock_guard lock(_mutex);
  _toStart.push_back(_transfers.back().get());
  curl_multi_wakeup(_multi);
}

bool HttpsClient::IsReachable() const {
  ifaddrs* interfaces = nullptr;
  // When the interfaces cannot be listed, assumes a connection and leaves it to the request to
  // find out.
  if (getifaddrs(&interfaces) != 0) return true;
  const ifaddrs* interface = interfaces;
  while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
  const bool isReachable = interface != nullptr;
  freeifaddrs(interfaces);
  return isReachable;
}

void HttpsClient::RunCompletions() {
  while (const HttpsTransfer* ended = TakeEnded()) {
    const auto slot = std::find_if(_transfers.begin(), _transfers.end(), [&](auto& own) { return own.get() == ended; });
    // Taken out of the list before delivery, so that the callback may call Send, which changes the
    // list. The transfer itself lives until the callback has returned.
    const std::unique_ptr<HttpsTransfer> transfer = std::move(*slot);
    _transfers.erase(slot);
    transfer->Deliver();
  }
}

void HttpsClient::Abandon() {
  // Nothing was started, or it is stopped already; this lets the destructor call it again.
  if (!_multi) return;
  _isStopping = true;
  curl_multi_wakeup(_multi);
  // Once the thread has ended, nothing else uses the queues or the handles, so the rest needs no
  // lock.
  _thread.join();
  // Handles have to leave the multi handle before they are destroyed with their transfers.
  for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->Handle());
  _toStart.clear();
  _ended.clear();
  _transfers.clear();
  curl_multi_cleanup(std::exchange(_multi, nullptr));
  curl_global_cleanup();
}

HttpsTransfer* HttpsClient::TakeEnded() {
  const std::lock_guard lock(_mutex);
  if (_ended.empty()) return nullptr;
  HttpsTransfer* transfer = _ended.front();
  _ended.pop_front();
  return transfer;
}

void HttpsClient::Run() {
  while (!_isStopping) {
    std::unique_lock lock(_mutex);
    // Takes the whole queue at once, to hold the lock only briefly and not during curl's work.
    const std::vector<HttpsTransfer*> starting = std::exchange(_toStart, {});
    lock.unlock();
    for (HttpsTransfer* transfer : starting) {
      // Ties the handle to its transfer, which is how the loop below finds it again.
      curl_easy_setopt(transfer->Handle(), CURLOPT_PRIVATE, transfer);
      curl_multi_add_handle(_multi, transfer->Handle());
    }

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      HttpsTransfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Reads the result before the handle is removed, as removal makes curl's message invalid.
      const bool goesOn = transfer->End(message->data.result);
      curl_multi_remove_handle(_multi, transfer->Handle());
      if (goesOn) {
        // Removing and adding a handle makes curl start it afresh, for a transfer that has more to
        // do.
        curl_multi_add_handle(_multi, transfer->Handle());
        continue;
      }
      const std::lock_guard endedLock(_mutex);
      // From here on RunCompletions may destroy the transfer, so this thread no longer touches it.
      _ended.push_back(transfer);
    }
    // Sleeps until there is traffic, a curl timeout or a wakeup. A wakeup sent just before this
    // call is not lost: it makes the call return at once.
    curl_multi_poll(_multi, nullptr, 0, kLongestSleepMs, nullptr);
  }
}

}  // namespace zv::platform
