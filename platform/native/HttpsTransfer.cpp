/*
 * Carries one web request through a libcurl easy handle. The constructor fills in the handle,
 * libcurl then passes the body to Receive piece by piece, and End records the outcome. For a
 * redirect, End has Follow point the same handle at the new address and returns true, so the
 * handle must run again; after false, the response is ready for Deliver. The deadline is set once
 * at construction, and all redirects share it.
 */
#include "platform/native/HttpsTransfer.h"

#include <algorithm>
#include <cctype>

namespace zv::platform {
namespace {

using Clock = std::chrono::steady_clock;

// In bytes, 4,194,304. A body of exactly this size still passes.
constexpr size_t kLongestAnswer = 4 << 20;
constexpr int kMostRedirects = 3;

/// "host:port" in lower case, or "" when the address has no host.
std::string AuthorityOf(const std::string& url) {
  CURLU* parts = curl_url();
  char* host = nullptr;
  char* port = nullptr;
  std::string authority;
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    authority = std::string(host) + ":" + port;
    std::ranges::transform(authority, authority.begin(), [](unsigned char c) { return std::tolower(c); });
  }
  // curl_free accepts null, so this also holds when an earlier step failed and left a pointer
  // unset.
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(parts);
  return authority;
}

}  // namespace

HttpsTransfer::HttpsTransfer(const WebRequest& request, const std::string& trustedCaFile,
                             std::function<void(const WebResponse&)> done)
    : _url(request.url),
      _followsRedirects(request.jsonBody.empty()),
      _deadline(Clock::now() + std::chrono::milliseconds(static_cast<long>(request.timeoutSeconds * 1000))),
      _done(std::move(done)) {
  curl_easy_setopt(_handle, CURLOPT_URL, _url.c_str());
  // Holds for redirects too, since the option stays on the handle: Follow compares host and port
  // but not the scheme.
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  SetTimeLeft();
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);  // A name lookup that hangs must not hold up the exit.
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpsTransfer::Receive);
  // libcurl keeps this address, so the object must stay where it is while the handle is in use.
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  if (!trustedCaFile.empty()) curl_easy_setopt(_handle, CURLOPT_CAINFO, trustedCaFile.c_str());

  if (!_followsRedirects) {
    // libcurl does not copy the list, so it is kept in a member until the handle is gone.
    _headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    // Makes the request a POST and copies the body, because `request` need not outlive the
    // constructor.
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.jsonBody.c_str());
  }
}

HttpsTransfer::~HttpsTransfer() {
  // The handle goes first, as it still refers to the header list.
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
}

bool HttpsTransfer::End(CURLcode result) {
  if (result != CURLE_OK) {
    // Replaces the whole response, so a body that was cut short is not delivered.
    _response = {.error = curl_easy_strerror(result)};
    return false;
  }
  long status = 0;
  // An HTTP error is no libcurl failure: a 404 arrives here with its status and body, and `error`
  // stays empty.
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);

  const char* location = nullptr;
  // The handle is not set to follow redirects itself; it only reports the address, which it owns.
  // Follow gets a copy as a std::string.
  curl_easy_getinfo(_handle, CURLINFO_REDIRECT_URL, &location);
  return _followsRedirects && location && Follow(location);
}

bool HttpsTransfer::Follow(const std::string& location) {
  // Only the settings say where the game may go: a host must not send it on to one that they do not name.
  if (const std::string authority = AuthorityOf(location); authority.empty() || authority != AuthorityOf(_url)) {
    _response = {.error = "Refused a redirect to another host"};
    return false;
  }
  // The first three redirects pass, and the fourth ends the transfer.
  if (++_redirects > kMostRedirects) {
    _response = {.error = "Too many redirects"};
    return false;
  }
  _url = location;
  // Receive appends, so the body of the redirect must be cleared before the next answer comes.
  _response = {};
  curl_easy_setopt(_handle, CURLOPT_URL, _url.c_str());
  SetTimeLeft();
  return true;
}

void HttpsTransfer::SetTimeLeft() {
  // With a time-out of 10 seconds and 4 of them spent, a redirect gets 6. Past the deadline the
  // difference is zero or negative, and the transfer gets 1 ms.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
  // To libcurl a time-out of 0 means none.
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left.count())));
}

void HttpsTransfer::Deliver() const {
  if (_done) _done(_response);
}

size_t HttpsTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  std::string& body = static_cast<HttpsTransfer*>(transfer)->_response.body;
  // Makes libcurl stop the transfer with a write error, which End then reports.
  if (body.size() + size * count > kLongestAnswer) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);
  return size * count;
}

}  // namespace zv::platform
