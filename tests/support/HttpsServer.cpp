/*
 * Runs a small HTTPS server on loopback for tests of network code. One thread accepts connections
 * and gives each a thread of its own, which reads one request, records it and sends the answer set
 * at that moment. Answer, Redirect, Hang and Requests may be called while it runs, because a mutex
 * guards the data they share with those threads. The destructor stops the accepting thread first
 * and the connections after it.
 */
#include "tests/support/HttpsServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/support/TestCertificate.h"

namespace zv {
namespace {

// The label starts with a line break, so a name matches only at the start of a line. In
// "\r\nContent-Length: 12\r\n" it finds "12"; a missing header gives an empty string. Case
// matters.
std::string HeaderValue(const std::string& head, const std::string& name) {
  const std::string label = "\r\n" + name + ": ";
  const size_t found = head.find(label);
  if (found == head.npos) return "";
  const size_t start = found + label.size();
  return head.substr(start, head.find('\r', start) - start);
}

std::optional<ServedRequest> ReadRequest(SSL& client) {
  std::string head;
  // Reads single bytes so as to stop exactly at the blank line and leave the body unread. A client
  // that goes away first yields no request.
  for (char next; !head.ends_with("\r\n\r\n"); head += next) {
    if (SSL_read(&client, &next, 1) <= 0) return std::nullopt;
  }
  ServedRequest request{.contentType = HeaderValue(head, "Content-Type")};
  std::istringstream(head) >> request.method >> request.path;
  // Without a Content-Length the empty text converts to 0, and the body stays empty.
  request.body.resize(std::atoi(HeaderValue(head, "Content-Length").c_str()));
  for (char& next : request.body) {
    if (SSL_read(&client, &next, 1) <= 0) return std::nullopt;
  }
  return request;
}

}  // namespace

struct HttpsServer::State {
  struct Connection {
    int socket;
    std::thread thread;
  };

  void AcceptAll() {
    // Ends when accept fails, which the destructor brings about by shutting the listener down.
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; ++connectionCount) {
      connections.push_back({client, std::thread(&State::Serve, this, client)});
    }
  }

  void Serve(int socket) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> client(SSL_new(context.get()), SSL_free);
    SSL_set_fd(client.get(), socket);
    // A client that rejects the certificate ends up here, so failed handshakes are counted as
    // refusals.
    if (SSL_accept(client.get()) <= 0) {
      ++refusalCount;
      return;
    }
    std::optional<ServedRequest> request = ReadRequest(*client);
    if (!request) return;

    const std::lock_guard lock(mutex);
    // Looked up before the request is moved into the list, since the move may empty its path.
    const auto redirect = redirects.find(request->path);
    // Recorded before the answer is sent, so a client that has its answer will find its request in
    // Requests.
    requests.push_back(std::move(*request));
    const std::optional<std::string> answer = redirect == redirects.end() ? response : redirect->second;
    // With no answer set, the thread ends but the socket stays open, so the client is left
    // waiting.
    if (!answer) return;
    SSL_write(client.get(), answer->data(), static_cast<int>(answer->size()));
    SSL_shutdown(client.get());
  }

  TestCertificate certificate;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::thread acceptor;
  std::vector<Connection> connections;  // The acceptor's until it ends. They stay open as long as the server.
  std::atomic<int> connectionCount = 0;
  std::atomic<int> refusalCount = 0;

  std::mutex mutex;  // Guards the three below.
  std::optional<std::string> response;
  std::map<std::string, std::string> redirects;
  std::vector<ServedRequest> requests;
};

HttpsServer::HttpsServer() : _state(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // A client may hang up at any moment.
  _state->certificate.InstallIn(*_state->context);
  Answer(200, "");

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address leaves the port at 0, so the system picks a free one, and getsockname reads back
  // which. Servers in parallel tests therefore do not collide.
  if (bind(_state->listener, generic, size) != 0 || listen(_state->listener, SOMAXCONN) != 0 ||
      getsockname(_state->listener, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on loopback");
  }
  _state->port = ntohs(address.sin_port);
  // Started last, since from here on another thread uses the state.
  _state->acceptor = std::thread(&State::AcceptAll, _state.get());
}

HttpsServer::~HttpsServer() {
  shutdown(_state->listener, SHUT_RDWR);
  // Once this thread has ended, no connection can be added, so the list can be read without a
  // lock.
  _state->acceptor.join();
  close(_state->listener);
  for (State::Connection& connection : _state->connections) {
    // Wakes a thread that still waits for its client. The socket is closed only after the join, so
    // that its number cannot be reused while that thread holds it.
    shutdown(connection.socket, SHUT_RDWR);
    connection.thread.join();
    close(connection.socket);
  }
}

std::string HttpsServer::Host() const { return fmt::format("127.0.0.1:{}", _state->port); }

const std::string& HttpsServer::CertificateFile() const { return _state->certificate.File(); }

// Holds for all later requests without a redirect, until the next Answer or Hang.
void HttpsServer::Answer(int status, std::string body) {
  const std::lock_guard lock(_state->mutex);
  _state->response =
      fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

// Outranks the general answer for exactly this path, and stays in force when Answer or Hang is
// called.
void HttpsServer::Redirect(const std::string& path, const std::string& location) {
  const std::lock_guard lock(_state->mutex);
  _state->redirects[path] =
      fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", location);
}

void HttpsServer::Hang() {
  const std::lock_guard lock(_state->mutex);
  _state->response.reset();
}

std::vector<ServedRequest> HttpsServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

// Checks every 2 ms for about 30 seconds. The condition is called once more for the result, so it
// must stay true once it has become so.
bool HttpsServer::Await(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  for (auto waited = 0ms; waited < 30s && !condition(); waited += 2ms) std::this_thread::sleep_for(2ms);
  return condition();
}

// Includes connections whose handshake failed. The count rises just after the connection's thread
// starts, so a test should wait for it with Await.
int HttpsServer::ConnectionCount() const { return _state->connectionCount; }

int HttpsServer::RefusalCount() const { return _state->refusalCount; }

}  // namespace zv
