// Copyright 2026 The JXServerSide authors
// SPDX-License-Identifier: Apache-2.0
#include "jx/core/transfer/JXCurlTransport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "tests/support/JXTestServer.h"

namespace jx {
namespace {

using namespace std::chrono_literals;
using test::JXTestAnswer;
using test::JXTestServer;
using Manner = JXTestAnswer::Manner;

JXHttpOptions trusting(const JXTestServer& server) {
  JXHttpOptions options;
  options.caFile = server.caFile();
  options.userAgent = "JXServerSide";
  return options;
}

// Drives the transport until it has returned `count` results.
std::vector<JXHttpResult> collect(JXCurlTransport& transport, std::size_t count) {
  std::vector<JXHttpResult> results;
  while (results.size() < count) {
    for (JXHttpResult& result : transport.poll(std::nullopt))
      results.push_back(std::move(result));
  }
  return results;
}

JXHttpResult post(JXCurlTransport& transport, const std::string& url,
                  const std::string& body = "{}") {
  transport.start({7, url, body});
  return collect(transport, 1).front();
}

JXHttpResult postToServerWith(const JXTestAnswer& answer, JXHttpOptions options = {}) {
  JXTestServer server;
  server.answerAll(answer);
  options.caFile = server.caFile();
  JXCurlTransport transport(options);
  return post(transport, server.url());
}

JXTestAnswer answerOf(Manner manner, int status = 200) {
  JXTestAnswer answer;
  answer.manner = manner;
  answer.status = status;
  return answer;
}

TEST(CurlTransport, PostsTheBodyAsJson) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  const std::string body("{\"a\":\"\xC3\xA9\",\"b\":\"\0\"}", 18);
  const JXHttpResult result = post(transport, server.url("/events?jx_s=3&token=k"), body);
  EXPECT_EQ(200, result.outcome.status);
  EXPECT_FALSE(result.outcome.isMultiplexed);
  EXPECT_EQ(7u, result.request.id);
  EXPECT_EQ(body, result.request.body);
  ASSERT_EQ(1u, server.requests().size());
  test::JXTestRequest request = server.requests().front();
  EXPECT_EQ("POST", request.method);
  EXPECT_EQ("/events?jx_s=3&token=k", request.target);
  EXPECT_EQ(body, request.body);
  EXPECT_EQ("application/json; charset=utf-8", request.headers["content-type"]);
  EXPECT_EQ("JXServerSide", request.headers["user-agent"]);
  EXPECT_EQ(0u, request.headers.count("expect"));
}

TEST(CurlTransport, SendsALargeBodyWithoutExpect100Continue) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  const std::string body(3 * 1024 * 1024, 'b');
  EXPECT_EQ(200, post(transport, server.url(), body).outcome.status);
  EXPECT_EQ(body, server.requests().front().body);
  EXPECT_EQ(0u, server.requests().front().headers.count("expect"));
}

TEST(CurlTransport, OffersHttp2) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  post(transport, server.url());
  EXPECT_TRUE(server.wasOfferedHttp2());
}

TEST(CurlTransport, ReusesOneConnectionForSequentialRequests) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(200, post(transport, server.url()).outcome.status);
  EXPECT_EQ(20u, server.requests().size());
  EXPECT_EQ(1, server.connections());
}

TEST(CurlTransport, UsesAtMostFourConnectionsForConcurrentRequests) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  for (std::uint64_t id = 1; id <= 12; ++id)
    transport.start({id, server.url(), "{}"});
  std::set<std::uint64_t> ids;
  for (const JXHttpResult& result : collect(transport, 12)) {
    EXPECT_EQ(200, result.outcome.status);
    ids.insert(result.request.id);
  }
  EXPECT_EQ(12u, ids.size());
  EXPECT_LE(server.connections(), 4);
}

TEST(CurlTransport, HostThatDoesNotRespondDelaysNoOther) {
  test::JXTestServerOptions plain;
  plain.tls = false;
  JXTestServer silent(plain), server(plain);
  silent.answerAll(answerOf(Manner::StallBeforeHead));
  JXCurlTransport transport{JXHttpOptions()};
  for (std::uint64_t id = 1; id <= 4; ++id)
    transport.start({id, silent.url(), "{}"});
  for (std::uint64_t id = 5; id <= 8; ++id)
    transport.start({id, server.url(), "{}"});
  for (const JXHttpResult& result : collect(transport, 4))
    EXPECT_EQ(200, result.outcome.status) << result.reason;
  EXPECT_TRUE(silent.waitForRequests(4));
  transport.abortAll();
}

TEST(CurlTransport, ReplacesAConnectionClosedByTheServerWhileIdle) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  ASSERT_EQ(200, post(transport, server.url()).outcome.status);
  server.dropConnections();
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  EXPECT_EQ(2, server.connections());
}

TEST(CurlTransport, RejectsACertificateOfAnotherAuthority) {
  JXTestServer server;
  const test::JXTestAuthority other;
  JXHttpOptions options;
  options.caFile = other.caFile();
  JXCurlTransport transport(options);
  const JXHttpResult result = post(transport, server.url());
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_FALSE(result.outcome.neverSendable);
  EXPECT_NE("", result.reason);
  EXPECT_EQ(0u, server.requests().size());
}

TEST(CurlTransport, UsesTheSystemCertificatesWithoutACaFile) {
  JXTestServer server;
  JXCurlTransport transport{JXHttpOptions()};
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  EXPECT_EQ(0u, server.requests().size());
}

TEST(CurlTransport, RejectsACertificateForAnotherHost) {
  test::JXTestServerOptions options;
  options.certificateNames = {"DNS:elsewhere.example"};
  JXTestServer server(options);
  JXCurlTransport transport(trusting(server));
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  EXPECT_EQ(0u, server.requests().size());
}

TEST(CurlTransport, RejectsTlsBefore12) {
  test::JXTestServerOptions options;
  options.newestTlsVersion = TLS1_1_VERSION;
  JXTestServer server(options);
  JXCurlTransport transport(trusting(server));
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  EXPECT_EQ(1, server.connections());
  EXPECT_EQ(0u, server.requests().size());
}

TEST(CurlTransport, ReportsAMissingCaFile) {
  JXTestServer server;
  JXHttpOptions options;
  options.caFile = "/nowhere/ca.pem";
  JXCurlTransport transport(options);
  const JXHttpResult result = post(transport, server.url());
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_FALSE(result.outcome.neverSendable);
  EXPECT_EQ("CA file /nowhere/ca.pem is missing or contains no certificates", result.reason);
}

TEST(CurlTransport, ReportsAnInvalidCaFile) {
  JXTestServer server;
  std::string path = "/tmp/jx-invalid-XXXXXX";
  const int descriptor = mkstemp(path.data());
  ASSERT_EQ(7, write(descriptor, "invalid", 7));
  close(descriptor);
  JXHttpOptions options;
  options.caFile = path;
  JXCurlTransport transport(options);
  const JXHttpResult result = post(transport, server.url());
  std::remove(path.c_str());
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_EQ("CA file " + path + " is missing or contains no certificates", result.reason);
}

TEST(CurlTransport, UsesAReplacedCaFileForTheNextConnection) {
  JXTestServer server;
  const test::JXTestAuthority other("another authority");
  const std::string path = other.caFile() + ".copy";
  std::filesystem::copy_file(other.caFile(), path);
  JXHttpOptions options;
  options.caFile = path;
  JXCurlTransport transport(options);
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  std::filesystem::copy_file(server.caFile(), path,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  std::remove(path.c_str());
}

TEST(CurlTransport, DoesNotSendPlainHttpToOtherHosts) {
  JXCurlTransport transport{JXHttpOptions()};
  for (const char* url : {"http://collect.example/events", "http://128.0.0.1/", "http://[::2]/",
                          "http://10.0.0.1/", "http://localhost.example/",
                          "http://127.0.0.1.example/", "http://127.0.0.1@collect.example/"}) {
    const JXHttpResult result = post(transport, url);
    EXPECT_TRUE(result.outcome.neverSendable) << url;
    EXPECT_EQ("URL scheme must be https, not http", result.reason) << url;
  }
}

TEST(CurlTransport, DoesNotSendToOtherSchemesOrInvalidUrls) {
  JXCurlTransport transport{JXHttpOptions()};
  for (const std::string& url :
       {std::string(), std::string("collect.example/events"), std::string("ftp://127.0.0.1/"),
        std::string("file:///etc/passwd"), std::string("https://"), std::string("https://a:99999/"),
        std::string("https://host/\n"), std::string("https://host\0.example/", 22)}) {
    const JXHttpResult result = post(transport, url);
    EXPECT_TRUE(result.outcome.neverSendable) << url;
    EXPECT_NE("", result.reason) << url;
  }
}

TEST(CurlTransport, SendsPlainHttpToLoopbackHosts) {
  test::JXTestServerOptions options;
  options.tls = false;
  JXTestServer server(options);
  JXCurlTransport transport{JXHttpOptions()};
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(200, post(transport, "http://localhost:" + port + "/x").outcome.status);
  EXPECT_EQ(2u, server.requests().size());
}

TEST(CurlTransport, EncodesCharactersThatAQueryValueCannotContain) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  const std::vector<std::pair<std::string, std::string>> keys{
      {"aZ09-._~", "aZ09-._~"},
      {"a b", "a%20b"},
      {"\xC3\xA9", "%c3%a9"},
      {"a#b c", "a%23b%20c"},
      {"a+b==", "a%2bb=="},
      {"100%", "100%25"},
      {"%4", "%254"},
      {"%zz", "%25zz"},
      {"a%20b%C3", "a%20b%C3"},
      {"<\"\\^`{|}>[]", "%3c%22%5c%5e%60%7b%7c%7d%3e%5b%5d"},
      {"a&b=c;d/e?f", "a&b=c;d/e?f"},
  };
  for (const auto& [key, sent] : keys) {
    EXPECT_EQ(200, post(transport, server.url("/e?jx_s=1&token=" + key)).outcome.status) << key;
    EXPECT_EQ("/e?jx_s=1&token=" + sent, server.requests().back().target);
  }
}

TEST(CurlTransport, UsesTheProxyExceptForLoopbackHosts) {
  test::JXTestServerOptions options;
  options.tls = false;
  JXTestServer proxy(options);
  proxy.answerAll(answerOf(Manner::Whole, 403));
  JXTestServer server;
  JXHttpOptions http = trusting(server);
  http.proxy = "http://127.0.0.1:" + std::to_string(proxy.port());
  JXCurlTransport transport(http);
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  EXPECT_EQ(0u, proxy.requests().size());
  const JXHttpResult result = post(transport, "https://collect.example/events");
  ASSERT_EQ(1u, proxy.requests().size());
  EXPECT_EQ("CONNECT", proxy.requests().front().method);
  EXPECT_EQ("collect.example:443", proxy.requests().front().target);
  EXPECT_EQ(0, result.outcome.status) << "a response of the proxy is not a response of the server";
}

TEST(CurlTransport, ReportsNoProxyCredentials) {
  JXTestServer server;
  JXHttpOptions http = trusting(server);
  http.proxy = "http://user:secret@127.0.0.1:none";
  JXCurlTransport transport(http);
  const JXHttpResult result = post(transport, "https://collect.example/events");
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_NE(std::string::npos, result.reason.find("***@127.0.0.1:none")) << result.reason;
  EXPECT_EQ(std::string::npos, result.reason.find("secret")) << result.reason;
}

TEST(CurlTransport, DoesNotFollowRedirects) {
  JXTestServer server;
  JXTestAnswer answer;
  answer.status = 307;
  answer.headers = {{"Location", server.url("/elsewhere")}};
  server.answerAll(answer);
  JXCurlTransport transport(trusting(server));
  EXPECT_EQ(307, post(transport, server.url()).outcome.status);
  EXPECT_EQ(1u, server.requests().size());
}

TEST(CurlTransport, ReturnsRetryAfterWithTheResult) {
  JXTestAnswer answer = answerOf(Manner::Whole, 429);
  answer.headers = {{"Retry-After", "120"}};
  const JXHttpResult result = postToServerWith(answer);
  EXPECT_EQ(429, result.outcome.status);
  EXPECT_EQ(JXString("120"), result.retryAfter);
}

TEST(CurlTransport, StopsReadingAnEndlessBodyAndReturnsItsStatus) {
  EXPECT_EQ(200, postToServerWith(answerOf(Manner::EndlessBody)).outcome.status);
  EXPECT_EQ(503, postToServerWith(answerOf(Manner::EndlessBody, 503)).outcome.status);
}

TEST(CurlTransport, ReturnsNoStatusForAnEndlessHeaderSection) {
  EXPECT_EQ(0, postToServerWith(answerOf(Manner::EndlessHead)).outcome.status);
}

TEST(CurlTransport, ReturnsTheStatusWhenTheBodyIsIncomplete) {
  EXPECT_EQ(200, postToServerWith(answerOf(Manner::CloseInBody)).outcome.status);
}

TEST(CurlTransport, ReturnsNoStatusForAnIncompleteHeaderSection) {
  const JXHttpResult result = postToServerWith(answerOf(Manner::CloseInHead));
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_EQ("incomplete response header section", result.reason);
}

TEST(CurlTransport, ReturnsNoStatusForAReset) {
  const JXHttpResult result = postToServerWith(answerOf(Manner::Reset));
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_FALSE(result.outcome.neverSendable);
}

TEST(CurlTransport, ReturnsNoStatusForInvalidHttp) {
  const JXHttpResult result = postToServerWith(answerOf(Manner::Rubbish));
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_FALSE(result.outcome.neverSendable);
}

TEST(CurlTransport, ReturnsNoStatusForARefusedConnection) {
  JXTestServer server;
  server.refuse();
  JXCurlTransport transport(trusting(server));
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  server.accept();
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
}

TEST(CurlTransport, TimesOutWhenTheResponseStallsBeforeTheHeader) {
  JXHttpOptions options;
  options.requestTimeout = 100ms;
  EXPECT_EQ(0, postToServerWith(answerOf(Manner::StallBeforeHead), options).outcome.status);
}

TEST(CurlTransport, ReturnsTheStatusWhenTheBodyTimesOut) {
  JXHttpOptions options;
  options.requestTimeout = 500ms;
  EXPECT_EQ(200, postToServerWith(answerOf(Manner::StallInBody), options).outcome.status);
}

TEST(CurlTransport, TimesOutWhenBytesArriveTooSlowly) {
  JXHttpOptions options;
  options.requestTimeout = 300ms;
  JXTestAnswer slow = answerOf(Manner::SlowBytes);
  slow.headers = {{"X-Long", std::string(1'000, 'x')}};
  EXPECT_EQ(0, postToServerWith(slow, options).outcome.status);
}

TEST(CurlTransport, ReturnsNoResultForAbortedRequests) {
  JXTestServer server;
  server.answerAll(answerOf(Manner::StallBeforeHead));
  JXCurlTransport transport(trusting(server));
  transport.start({1, server.url(), "{}"});
  while (server.requests().empty())
    transport.poll(10ms);
  transport.abortAll();
  EXPECT_TRUE(server.waitForAbandoned(1));
  EXPECT_TRUE(transport.poll(0ms).empty());
  server.answerAll({});
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
}

TEST(CurlTransport, SendsNothingFromASuspensionToItsEnd) {
  JXTestServer server;
  server.answerAll(answerOf(Manner::StallBeforeHead));
  JXCurlTransport transport(trusting(server));
  transport.start({1, server.url(), "first"});
  while (server.requests().empty())
    transport.poll(10ms);
  transport.suspend();
  EXPECT_TRUE(server.waitForAbandoned(1));
  transport.start({2, server.url(), "second"});
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(transport.poll(1ms).empty()) << "a suspended request is not a failed one";
  EXPECT_EQ(1, server.connections());
  transport.abortAll();
  transport.resume();
  EXPECT_TRUE(transport.poll(0ms).empty());
  server.answerAll({});
  EXPECT_EQ(200, post(transport, server.url(), "third").outcome.status);
  EXPECT_EQ((std::vector<std::string>{"first", "third"}), server.bodies());
}

TEST(CurlTransport, ReplacesAKeptConnectionAfterASuspension) {
  JXTestServer server;
  JXCurlTransport transport(trusting(server));
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  transport.suspend();
  transport.abortAll();
  transport.resume();
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
  EXPECT_EQ(2, server.connections());
}

TEST(CurlTransport, WakeUpEndsAPollWithoutTimeout) {
  JXCurlTransport transport{JXHttpOptions()};
  transport.wakeUp();
  EXPECT_TRUE(transport.poll(std::nullopt).empty());
  std::thread waker([&] { transport.wakeUp(); });
  EXPECT_TRUE(transport.poll(std::nullopt).empty());
  waker.join();
}

// The SHA-256 hash of the empty string: a valid pin that matches no key.
constexpr const char* kOtherPin = "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=";

TEST(CurlTransport, SendsWhenTheServerPresentsAPinnedKey) {
  JXTestServer server;
  JXHttpOptions options = trusting(server);
  options.pinnedPublicKeys = {kOtherPin, server.publicKeyPin()};
  JXCurlTransport transport(options);
  EXPECT_EQ(200, post(transport, server.url()).outcome.status);
}

TEST(CurlTransport, DoesNotSendToAKeyThatIsNotPinned) {
  JXTestServer server;
  JXHttpOptions options = trusting(server);
  options.pinnedPublicKeys = {kOtherPin};
  JXCurlTransport transport(options);
  const JXHttpResult result = post(transport, server.url());
  EXPECT_EQ(0, result.outcome.status);
  EXPECT_FALSE(result.outcome.neverSendable);
  EXPECT_NE(std::string::npos, result.reason.find("public key")) << result.reason;
  EXPECT_TRUE(server.requests().empty());
}

TEST(CurlTransport, InvalidPinsMatchNoServer) {
  JXTestServer server;
  JXHttpOptions options = trusting(server);
  // libcurl would interpret the last one as a file name.
  options.pinnedPublicKeys = {"", "abc", server.publicKeyPin() + "=", server.caFile()};
  JXCurlTransport transport(options);
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  EXPECT_TRUE(server.requests().empty());
}

TEST(CurlTransport, PinDoesNotReplaceCertificateVerification) {
  JXTestServer server;
  JXTestServer other;
  JXHttpOptions options = trusting(other);
  options.pinnedPublicKeys = {server.publicKeyPin()};
  JXCurlTransport transport(options);
  EXPECT_EQ(0, post(transport, server.url()).outcome.status);
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace jx
