/*
 * Exercises the country lookup that starts with the app, mostly against a local HTTPS server whose
 * address goes into the settings as countryHost. An answer is saved, and a known country spares
 * later starts the request. Whatever else happens, the lookup has to finish with a value the game
 * can use, and must hold up neither frames nor the exit.
 */
#include "sdk/analytics/TembrixLocation.h"
#include "tests/sdk/analytics/AnalyticsTest.h"
#include "tests/support/HttpsServer.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CountryLookup : public AnalyticsTest {
 protected:
  CountryLookup() { options.settingsJson = R"({"countryHost": ")" + server.Host() + "\"}"; }

  void LaunchTrusting() {
    // Has to come before Launch, which sends the request; without it the server's certificate is
    // refused.
    Platform().GetNetwork().Https().TrustCertificates(server.CertificateFile());
    Launch();
  }
  bool HasFinished() { return TembrixSDK::IsEventEmitted(events::kLocationObtained); }

  HttpsServer server;
};

TEST_F(CountryLookup, AsksAtEachStartUntilTheCountryIsKnown) {
  // A failed request leaves "NOT-SET", while an answer that names no country gives "none". Both
  // make the next start ask again; "SE" at the end stops it.
  const std::tuple<int, std::string, const char*> starts[] = {{503, "busy", "NOT-SET"},
                                                              {200, std::string(1 << 20, 'S'), "none"},
                                                              {200, "<html>SE</html>", "none"},
                                                              {200, "none", "none"},
                                                              {200, "SE", "SE"}};
  for (const auto& [status, body, country] : starts) {
    SCOPED_TRACE(body.substr(0, 20));
    server.Answer(status, body);
    LaunchTrusting();
    // The answer is not handed over during the launch, so a listener added right after it still
    // hears the event.
    EXPECT_FALSE(HasFinished());
    AwaitWebRequests();
    EXPECT_TRUE(HasFinished());
    EXPECT_EQ(TembrixSDK::GetCountry(), country);
  }

  LaunchTrusting();
  EXPECT_EQ(TembrixSDK::GetCountry(), "SE");
  AwaitWebRequests();
  // With the country already saved there is no lookup, and so no event for its completion.
  EXPECT_FALSE(HasFinished());
  // One request for each of the five starts above, and none for the sixth.
  ASSERT_EQ(server.Requests().size(), 5);
  // These are the megabyte of text and the HTML page. The plain "none" is a regular answer and
  // logs nothing, so with the 503 three errors name the host.
  EXPECT_EQ(CountLog(LogType::Error, "that are no country"), 2);
  EXPECT_EQ(CountLog(LogType::Error, "answered with status 503"), 1);
  EXPECT_EQ(CountLog(LogType::Error, fmt::format("at countryHost (https://{})", server.Host())), 3);
  const ServedRequest request = server.Requests().front();
  EXPECT_EQ(request.method + " " + request.path + request.body, "GET /");
}

TEST_F(CountryLookup, RefusesAnUntrustedCertificate) {
  server.Answer(200, "SE");
  Launch();
  AwaitWebRequests();
  EXPECT_TRUE(HasFinished());
  EXPECT_EQ(UserData::Load<std::string>(TembrixLocation::kUserLocationKey), "NOT-SET");
  // The connection ends in the handshake, before any HTTP request is sent.
  EXPECT_THAT(server.Requests(), IsEmpty());
  ExpectLog(LogType::Error, "certificate");
}

TEST_F(CountryLookup, AServerThatHangsHoldsUpNeitherTheStartNorTheExit) {
  server.Hang();
  LaunchTrusting();
  while (server.Requests().empty() && !HasFinished()) StepFrame(0);
  Step(60);
  // The fetch has completed, though not with fresh values, while the lookup is still hanging.
  EXPECT_THAT(fetches, ElementsAre(false));
  EXPECT_FALSE(HasFinished());
  EXPECT_TRUE(Platform().GetNetwork().Https().HasOpenRequests());
  Quit();
  EXPECT_FALSE(Platform().GetNetwork().Https().HasOpenRequests());
  // The empty text matches any message, so this rules out every error, including one for a
  // time-out.
  EXPECT_EQ(CountLog(LogType::Error, ""), 0) << "the request was abandoned, not waited for until its time-out";
}

TEST_F(CountryLookup, AHostThatDoesNotAnswerIsNamedWithWhatTheGameDoesInstead) {
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string closedPort = HttpsServer().Host();
  options.settingsJson = R"({"countryHost": ")" + closedPort + "\"}";
  Launch();
  AwaitWebRequests();
  EXPECT_TRUE(HasFinished());
  EXPECT_EQ(TembrixSDK::GetCountry(), "NOT-SET");
  ExpectLog(LogType::Error, fmt::format("The country lookup at countryHost (https://{}) did not answer (", closedPort));
  ExpectLog(LogType::Error, "the game goes on without the country and asks again at the next start");
}

TEST_F(CountryLookup, WithoutAHostAsksNobodyAndFinishesUnknown) {
  options.settingsJson = "{}";
  Launch();
  AwaitWebRequests();
  // The event comes even though nothing was asked, so code waiting for the lookup is not stuck.
  EXPECT_TRUE(HasFinished());
  EXPECT_EQ(TembrixSDK::GetCountry(), "NOT-SET");
  EXPECT_THAT(Platform().GetNetwork().requests, IsEmpty());
}

TEST(CountryAddress, HasTheServicesPortUnlessTheHostBringsOne) {
  EXPECT_EQ(TembrixLocation::Address("geo.example"), "https://geo.example:56873");
  // The colons inside the brackets belong to the IPv6 address and must not be taken for a port.
  EXPECT_EQ(TembrixLocation::Address("[::1]"), "https://[::1]:56873");
  EXPECT_EQ(TembrixLocation::Address("geo.example:443"), "https://geo.example:443");
}

}  // namespace
}  // namespace zv::sdk
