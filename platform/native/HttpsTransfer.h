#pragma once

#include <curl/curl.h>

#include <chrono>

#include "platform/Network.h"

namespace zv::platform {

/// One request and its answer, as a libcurl handle.
class HttpsTransfer {
 public:
  HttpsTransfer(const WebRequest& request, const std::string& trustedCaFile,
                std::function<void(const WebResponse&)> done);
  ~HttpsTransfer();
  HttpsTransfer(const HttpsTransfer&) = delete;
  HttpsTransfer& operator=(const HttpsTransfer&) = delete;

  CURL* Handle() const { return _handle; }
  /// Records how the transfer ended. True when it is to start over at the address that a redirect gave, which
  /// only a GET on the same host and port follows, up to three times.
  bool End(CURLcode result);
  void Deliver() const;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
  bool Follow(const std::string& location);
  void SetTimeLeft();

  CURL* _handle = curl_easy_init();
  std::string _url;
  bool _followsRedirects;
  int _redirects = 0;
  std::chrono::steady_clock::time_point _deadline;
  curl_slist* _headers = nullptr;
  WebResponse _response;
  std::function<void(const WebResponse&)> _done;
};

}  // namespace zv::platform
