#include "platform/native/HttpsTransfer.h"

#include <algorithm>

namespace zv::platform {
namespace {

constexpr size_t kLongestAnswer = 4 << 20;
constexpr long kMostRedirects = 3;

}  // namespace

HttpsTransfer::HttpsTransfer(const WebRequest& request, const std::string& trustedCaFile,
                             std::function<void(const WebResponse&)> done)
    : _done(std::move(done)) {
  curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // To libcurl a time-out of 0 means none.
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);  // A name lookup that hangs must not hold up the exit.
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpsTransfer::Receive);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  if (!trustedCaFile.empty()) curl_easy_setopt(_handle, CURLOPT_CAINFO, trustedCaFile.c_str());

  if (request.jsonBody.empty()) {
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMostRedirects);
  } else {
    _headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.jsonBody.c_str());
  }
}

HttpsTransfer::~HttpsTransfer() {
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
}

void HttpsTransfer::End(CURLcode result) {
  if (result != CURLE_OK) {
    _response = {.error = curl_easy_strerror(result)};
    return;
  }
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
}

void HttpsTransfer::Deliver() const {
  if (_done) _done(_response);
}

size_t HttpsTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  std::string& body = static_cast<HttpsTransfer*>(transfer)->_response.body;
  if (body.size() + size * count > kLongestAnswer) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);
  return size * count;
}

}  // namespace zv::platform
