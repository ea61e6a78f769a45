// Copyright 2026 The JXServerSide authors
// SPDX-License-Identifier: Apache-2.0
#include "jx/core/JXCollectionEndpoint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace jx {
namespace {

JXCollectionEndpoint from(const JXString& configured) {
  return JXCollectionEndpoint::from(configured, "fallback.example");
}

TEST(JXCollectionEndpoint, UsesTheFallbackWithoutAMessageForNull) {
  EXPECT_EQ(from(nullptr).url, JXString("https://fallback.example"));
  EXPECT_FALSE(from(nullptr).message.isPresent());
}

TEST(JXCollectionEndpoint, AcceptsHostsWithAPort) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://collect.example.com", "https://collect.example.com"},
      {"https://collect.example.com:8443", "https://collect.example.com:8443"},
      {"https://collect.example.com/", "https://collect.example.com"},
      {"https://collect.example.com///", "https://collect.example.com"},
      {"https://[2001:db8::1]:8443", "https://[2001:db8::1]:8443"},
      {"collect.example.com", "https://collect.example.com"},
      {"collect.example.com:8443", "https://collect.example.com:8443"},
      {"127.0.0.1:8443", "https://127.0.0.1:8443"}};
  for (const auto& [configured, url] : cases)
    EXPECT_EQ(from(configured).url, JXString(url)) << configured;
  EXPECT_FALSE(from("https://collect.example.com:8443").message.isPresent());
}

TEST(JXCollectionEndpoint, AcceptsSchemesInUpperCase) {
  EXPECT_EQ(from("HTTPS://collect.example.com").url, JXString("https://collect.example.com"));
  EXPECT_EQ(from("Http://collect.example.com").url, JXString("https://collect.example.com"));
  EXPECT_EQ(from("HTTP://127.0.0.1:80").url, JXString("http://127.0.0.1:80"));
}

TEST(JXCollectionEndpoint, AllowsPlainHttpForLoopbackHostsOnly) {
  for (const char* configured :
       {"http://127.0.0.1", "http://127.0.0.1:8080", "http://localhost:8080", "http://[::1]:8080",
        "http://127.1.2.3"}) {
    EXPECT_EQ(from(configured).url, JXString(configured));
    EXPECT_FALSE(from(configured).message.isPresent()) << configured;
  }
  for (const char* host :
       {"collect.example.com", "collect.example.com:80", "localhost.example.com", "127.example.com",
        "127.0.0.1.example.com", "10.0.0.1", "[2001:db8::1]", "0.0.0.0", "128.0.0.1"}) {
    const JXCollectionEndpoint endpoint = from(std::string("http://") + host);
    EXPECT_EQ(endpoint.url, JXString(std::string("https://") + host));
    EXPECT_TRUE(endpoint.message.isPresent()) << host;
    EXPECT_EQ(endpoint.messageLevel, 3) << host;
  }
}

TEST(JXCollectionEndpoint, IgnoresLoopbackHostsElsewhereInTheUrl) {
  for (const char* configured :
       {"http://evil.example/@127.0.0.1", "http://evil.example#@127.0.0.1",
        "http://evil.example?@localhost", "http://evil.example\\@127.0.0.1",
        "http://127.0.0.1@evil.example", "http://127.0.0.1:80@evil.example",
        "http://localhost:x@evil.example", "http://evil.example/127.0.0.1"}) {
    const bool isInvalid = std::string_view(configured).find('\\') != std::string_view::npos;
    EXPECT_EQ(from(configured).url.view().substr(0, 8), isInvalid ? "invalid:" : "https://")
        << configured;
  }
}

TEST(JXCollectionEndpoint, RemovesPathQueryAndFragmentWithAMessage) {
  for (const char* configured :
       {"https://collect.example.com/events", "https://collect.example.com?a=b",
        "https://collect.example.com#top", "collect.example.com/a/b/"}) {
    const JXCollectionEndpoint endpoint = from(configured);
    EXPECT_EQ(endpoint.url, JXString("https://collect.example.com")) << configured;
    EXPECT_TRUE(endpoint.message.isPresent()) << configured;
  }
}

TEST(JXCollectionEndpoint, UsesTheFallbackWithoutAMessageForAnEmptyHost) {
  EXPECT_EQ(from("").url, JXString("https://fallback.example"));
  EXPECT_FALSE(from("").message.isPresent());
}

TEST(JXCollectionEndpoint, NeverFallsBackForInvalidHosts) {
  for (const char* configured :
       {"/", "https://", "http://", "https:///", "http:///path", ":8443", "https://:8443",
        "ftp://collect.example.com", "file:///etc/passwd", "[::1", "two words",
        "https://line\nbreak", "\\\\server", "?", "#", " "}) {
    const JXCollectionEndpoint endpoint = from(configured);
    EXPECT_EQ(endpoint.url.view().substr(0, 10), "invalid://") << configured;
    EXPECT_EQ(endpointOf(endpoint.url.toStdString() + "/events?s=1"), endpoint.url.view());
    EXPECT_EQ(endpoint.message, JXString("Collection host \"" + std::string(configured) +
                                         "\" is invalid; nothing is sent to it"));
    EXPECT_EQ(endpoint.messageLevel, 2) << configured;
  }
  EXPECT_EQ(from("two words").url, JXString("invalid://two%20words"));
  EXPECT_EQ(from("ftp://u:secret@h/p").url, JXString("invalid://ftp%3a%2f%2f%2a%2a%2a%40h%2fp"));
}

TEST(JXCollectionEndpoint, InvalidHostOfTheBuildSendsNothing) {
  const JXCollectionEndpoint endpoint = JXCollectionEndpoint::from(nullptr, "two words");
  EXPECT_EQ(endpoint.url, JXString("invalid://two%20words"));
  EXPECT_EQ(endpoint.messageLevel, 2);
}

TEST(JXCollectionEndpoint, EndpointOfAUrlHasNoPath) {
  EXPECT_EQ(endpointOf("https://u:p@h:1/x?y#z"), "https://u:p@h:1");
  EXPECT_EQ(endpointOf("https://h?y"), "https://h");
  EXPECT_EQ(endpointOf("https://h"), "https://h");
  EXPECT_EQ(endpointOf("h/x?u=http://other"), "h/x?u=http://other");
  EXPECT_EQ(endpointOf(""), "");
}

TEST(JXCollectionEndpoint, OriginIsTheSameForAllUrlsOfAServer) {
  EXPECT_EQ(originOf("HTTPS://User@Host.Example:443/A"), "https://host.example");
  EXPECT_EQ(originOf("http://host.example:80"), "http://host.example");
  EXPECT_EQ(originOf("http://host.example:443/"), "http://host.example:443");
  EXPECT_EQ(originOf("https://host.example:/"), "https://host.example");
  EXPECT_EQ(originOf("https://[::1]:8443/"), "https://[::1]:8443");
  EXPECT_EQ(originOf("https://[::1]/"), "https://[::1]");
  EXPECT_EQ(originOf("https://"), "https://");
  EXPECT_EQ(originOf("no url"), "no url");
}

TEST(JXCollectionEndpoint, LogsNoCredentials) {
  for (const char* configured :
       {"user:secret@collect.example.com", "http://user:secret@collect.example.com",
        "https://user:sec/ret@collect.example.com/path", "ftp://user:secret@collect.example.com",
        "user:sec ret@collect.example.com", "https://secret@"}) {
    const JXCollectionEndpoint endpoint = from(configured);
    ASSERT_TRUE(endpoint.message.isPresent()) << configured;
    EXPECT_EQ(endpoint.message.view().find("ret"), std::string_view::npos)
        << endpoint.message.view();
    EXPECT_NE(endpoint.message.view().find("***@"), std::string_view::npos)
        << endpoint.message.view();
  }
  EXPECT_EQ(from("http://user:secret@collect.example.com").url,
            JXString("https://user:secret@collect.example.com"));
}

TEST(JXCollectionEndpoint, LogsNoPartOfAPasswordWithQuotesOrSlashes) {
  EXPECT_EQ(
      from("http://user:pa\"ss'word@collect.example.com").message,
      JXString("Collection host \"http://***@collect.example.com\" upgraded to https: http:// "
               "is allowed only for loopback hosts; events are sent to "
               "https://***@collect.example.com"));
  EXPECT_EQ(from("secret@a://b@c").url, JXString("invalid://%2a%2a%2a%40c"));
  EXPECT_EQ(from("user:pa\"ss@two words").url, JXString("invalid://%2a%2a%2a%40two%20words"));
  EXPECT_EQ(
      from("user:pa//ss@collect.example.com").message,
      JXString("Collection host \"***@collect.example.com\" is invalid; nothing is sent to it"));
}

TEST(JXCollectionEndpoint, RemovesCredentialsFromAMessage) {
  EXPECT_EQ(withoutCredentials("Unsupported proxy syntax in 'http://u:p@proxy:x': bad port"),
            "Unsupported proxy syntax in 'http://***@proxy:x': bad port");
  EXPECT_EQ(withoutCredentials("first 'a:b@c' and second \"//d@e\""),
            "first '***@c' and second \"//***@e\"");
  EXPECT_EQ(withoutCredentials("http://proxy.example:3128"), "http://proxy.example:3128");
  EXPECT_EQ(withoutCredentials("@"), "***@");
  EXPECT_EQ(withoutCredentials(""), "");
}

TEST(JXCollectionEndpoint, DetectsLoopbackAuthorities) {
  for (const char* authority : {"localhost", "LOCALHOST", "localhost:1", "127.0.0.1",
                                "127.255.255.254:65535", "[::1]", "[::1]:443"}) {
    EXPECT_TRUE(isLoopbackAuthority(authority)) << authority;
  }
  for (const char* authority :
       {"", "localhost.", "localhost.example", "127", "127.0.0", "127.0.0.1.1", "127.0.0.",
        "127..0.1", "127.0.0.256", "127.0.0.1a", "1127.0.0.1", "::1", "[::2]", "[::1", "example"}) {
    EXPECT_FALSE(isLoopbackAuthority(authority)) << authority;
  }
}

}  // namespace
}  // namespace jx
