#pragma once

#include <curl/curl.h>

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
  /// Records how the transfer ended.
  void End(CURLcode result);
  void Deliver() const;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  CURL* _handle = curl_easy_init();
  curl_slist* _headers = nullptr;
  WebResponse _response;
  std::function<void(const WebResponse&)> _done;
};

}  // namespace zv::platform
