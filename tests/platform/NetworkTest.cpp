/*
 * Sends real requests to local HTTPS servers and checks the answers, the refusals and the time
 * limits. A test scripts a server, trusts its certificate, sends, and waits with
 * `AwaitWebRequests`; the callback then has filled `response`.
 */
#include "tests/support/AppTest.h"
#include "tests/support/HttpsServer.h"

namespace zv {
namespace {

class NetworkTest : public EngineTest {
 protected:
  void Trust(const HttpsServer& server) { Platform().GetNetwork().Https().TrustCertificates(server.CertificateFile()); }
  void Send(platform::WebRequest request) {
    Platform().GetNetwork().Send(std::move(request),
                                 [this](const platform::WebResponse& answer) { response = answer; });
  }

  // Empty until an answer or an error is delivered, so tests that send again reset it first.
  std::optional<platform::WebResponse> response;
};

TEST_F(NetworkTest, PostsJsonAndDeliversTheAnswer) {
  HttpsServer server;
  server.Answer(201, "thanks");
  Trust(server);
  Send({.url = server.Url("/event"), .jsonBody = R"({"a":1})"});
  AwaitWebRequests();

  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 201) << response->error;
  EXPECT_EQ(response->body, "thanks");
  const ServedRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method + " " + request.path + " " + request.body, R"(POST /event {"a":1})");
  EXPECT_EQ(request.contentType, "application/json");
}

TEST_F(NetworkTest, RefusesAnUntrustedCertificateAndAnythingButHttps) {
  const HttpsServer server;
  for (const std::string& url : {server.Url("/"), "http://" + server.Host(), "file://" + server.CertificateFile()}) {
    response.reset();
    Send({.url = url});
    AwaitWebRequests();
    ASSERT_TRUE(response) << url;
    EXPECT_FALSE(response->error.empty()) << url;
    EXPECT_EQ(response->body, "") << url;
  }
  EXPECT_TRUE(server.Requests().empty());
  // Only the HTTPS address gets as far as connecting, and it stops at the certificate, before any
  // request is served. The other two schemes are refused without a connection.
  EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(NetworkTest, FollowsRedirectsOnlyOnTheSameHost) {
  HttpsServer named;
  const HttpsServer other;
  named.Answer(200, "here");
  named.Redirect("/moved", "/config");
  named.Redirect("/away", other.Url("/config"));
  named.Redirect("/loop", "/loop");
  Trust(named);
  const std::pair<std::string, std::string> cases[] = {
      {"/moved", "here"}, {"/away", "Refused a redirect to another host"}, {"/loop", "Too many redirects"}};
  for (const auto& [path, outcome] : cases) {
    response.reset();
    Send({.url = named.Url(path)});
    AwaitWebRequests();
    ASSERT_TRUE(response) << path;
    // Joining both texts also checks that a success carries no error and a refusal no body.
    EXPECT_EQ(response->body + response->error, outcome) << path;
  }
  EXPECT_EQ(other.ConnectionCount(), 0);
  // Two for `/moved` and its target, one for `/away`, and four for `/loop`: the first request and
  // three redirects followed.
  EXPECT_EQ(named.Requests().size(), 7u);
}

TEST_F(NetworkTest, AServerThatHangsTimesOutOrIsAbandonedAtQuit) {
  HttpsServer server;
  server.Hang();
  Trust(server);
  Send({.url = server.Url("/"), .timeoutSeconds = 0.1f});
  AwaitWebRequests();
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->Succeeded());

  response.reset();
  Send({.url = server.Url("/"), .timeoutSeconds = 3600});
  // A few frames let the request get under way. The restart must then give it up without waiting
  // out the hour and without calling back.
  Step(3);
  Restart();
  AwaitWebRequests();
  EXPECT_FALSE(response);
}

}  // namespace
}  // namespace zv
