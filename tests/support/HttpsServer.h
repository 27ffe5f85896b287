#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {

struct ServedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
};

/// A real HTTPS server on a free loopback port, with a certificate made for it alone. It answers every request alike,
/// at first with 200 and no body. A client accepts it only when it is told to trust CertificateFile.
class HttpsServer {
 public:
  HttpsServer();
  ~HttpsServer();

  /// "127.0.0.1:<port>".
  std::string Host() const;
  std::string Url(const std::string& path) const { return "https://" + Host() + path; }
  /// The path of the certificate, in PEM form.
  const std::string& CertificateFile() const;

  void Answer(int status, std::string body);
  /// Sends requests for `path` to `location` instead.
  void Redirect(const std::string& path, const std::string& location);
  /// From now on it reads each request and never answers.
  void Hang();

  std::vector<ServedRequest> Requests() const;
  /// Connections opened, whether or not they led to a request.
  int ConnectionCount() const;
  /// Connections that the client gave up during the handshake.
  int RefusalCount() const;

  /// Waits in real time for a server's threads to bring `condition` about; false if they have not after half a minute.
  static bool Await(const std::function<bool()>& condition);

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace zv
