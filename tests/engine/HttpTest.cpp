/*
 * Exercises URL parsing and the HTTP client against loopback servers, which record the requests
 * that reach them. The Url tests are pure calls; the others share a fixture that starts the stage,
 * gives the client the CA file of its own server and serves /hello. A request made through fetch
 * is sent, the stage is driven until it has settled, and the reply is handed back. The tests then
 * look at both ends: what came back and, through the server's record, what was or was not sent.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/Web.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Url, AHostIsWithinItsDomainOnlyWhenItIsOrLiesUnderIt) {
    const auto isOurs = [](const std::string& address) {
        const auto url = Url::parse(address);
        return url && url->isWithin("maker.example");
    };
    // Scheme and host compare without regard to case, and port, path, query, fragment and user
    // details play no part in the match.
    for (const char* address :
         {"http://maker.example", "HTTPS://Ads.Maker.Example:8443/a?b#c", "http://u:p@maker.example/"}) {
        EXPECT_TRUE(isOurs(address)) << address;
    }
    for (const char* address :
         {"http://evil.example/?maker.example", "http://evilmaker.example/",
          "http://maker.example.evil.example/", "http://maker.example@evil.example/",
          "http://evil.example\\@maker.example/", "http://evil.example#@maker.example",
          "ftp://maker.example/", "file://maker.example/etc/passwd", "maker.example", ""}) {
        EXPECT_FALSE(isOurs(address)) << address;
    }
    EXPECT_FALSE(Url::parse("http://maker.example./")->isWithin(""));
}

TEST(Url, ResolvesLinks) {
    // The base is a page in the folder /one/ with a query. A relative path replaces the last
    // segment, a lone query keeps the path, and a lone fragment keeps both path and query. Blanks
    // around a link are dropped while one inside becomes %20.
    for (const auto& [link, expected] : std::vector<std::pair<std::string, std::string>>{
             {"c.png", "https://a.example/one/c.png"},
             {"../c.png", "https://a.example/c.png"},
             {" /my page?x=1 ", "https://a.example/my%20page?x=1"},
             {"?y=2", "https://a.example/one/two?y=2"},
             {"#top", "https://a.example/one/two?q#top"},
             {"//b.example/c", "https://b.example/c"},
             {"mailto:help@b.example", "mailto:help@b.example"}}) {
        EXPECT_EQ(resolveUrl("https://a.example/one/two?q", link), expected);
    }
}

TEST(Url, AFormValueEscapesOnlyWhatWouldCorruptTheForm) {
    // The separators & and = are escaped, as are the + that would read as a space, the % that
    // starts an escape, and the control characters. The blank and é go through as they stand, so
    // the result is not fully percent-encoded.
    EXPECT_EQ(escapeFormValue("a&b=c+d%e\r\n\x7F (é/?)"), "a%26b%3Dc%2Bd%25e%0D%0A%7F (é/?)");
}

class Http : public testing::Test, public Driver {
protected:
    Http() {
        startStage();
        client().setCaFile(server.caFile());
        server.serve("/hello", {"hello"});
    }

    static HttpClient& client() { return HttpClient::getInstance(); }

    // Makes the asynchronous send look synchronous. The callback writes to a local by reference,
    // so settleRequests must not return while the request is outstanding, or a late reply would
    // write to a dead variable. Should the callback not run, the caller gets a default
    // HttpResponse.
    HttpResponse fetch(HttpRequest request) {
        HttpResponse result;
        client().send(std::move(request),
                      [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
                          EXPECT_EQ(std::this_thread::get_id(), caller);
                          result = response;
                      });
        settleRequests(*this);
        return result;
    }

    LoopbackServer server;
};

TEST_F(Http, CarriesAnyBytesBothWaysAndCompletesOnTheMainThread) {
    // The length is given because the second byte is zero: built from the literal alone, the
    // string would stop after the a.
    const std::string bytes("a\0\xFF\n", 4);
    server.serve("/echo", {bytes, "image/png"});
    const auto response = fetch({.method = HttpRequest::Method::post,
                                 .url = server.url("/echo?a=1"),
                                 .headers = {"One: 1", "Two: 2"},
                                 .body = bytes,
                                 .tag = "mine"});
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(std::tie(response.body, response.contentType, response.tag),
              std::tuple(bytes, "image/png", "mine"));

    const auto sent = server.requests().at(0);
    EXPECT_EQ(std::tie(sent.method, sent.target, sent.body), std::tuple("POST", "/echo?a=1", bytes));
    EXPECT_EQ(sent.headers.at("One") + sent.headers.at("Two"), "12");

    // An HTTP error is still a reply, so the status survives even though the request has not
    // succeeded.
    const auto missing = fetch({.url = server.url("/missing")});
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(Http, SaysNothingToAServerThatItCannotVerify) {
    // The certificate of this second server does not verify against the CA file that the fixture
    // set. Its empty record shows that the connection failed before any request went out.
    const LoopbackServer impostor;
    EXPECT_THAT(fetch({.url = impostor.url("/")}).error, HasSubstr("certificate"));
    EXPECT_THAT(impostor.requests(), IsEmpty());

    // Same server and same CA file, but reached by a name that its certificate does not cover; 9
    // is the length of 127.0.0.1.
    std::string otherName = server.url("/hello");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(fetch({.url = otherName}).error, HasSubstr("certificate"));
    client().setCaFile("");
    EXPECT_THAT(fetch({.url = server.url("/hello")}).error, HasSubstr("certificate"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Http, RefusesOtherAddressesWithoutEvenStarting) {
    // The file really exists, so the refusal has to come from the scheme and not from a failed
    // read.
    const std::string file = "file://" + dataFolder.write("secret", "secret").string();
    for (const std::string& address : {file, std::string("ftp://127.0.0.1/"), server.host(), std::string()}) {
        EXPECT_THAT(fetch({.url = address}).error, HasSubstr("not an http")) << address;
    }
    // The fixture has already called setCaFile, so neither configuring the client nor a refused
    // address may start it.
    EXPECT_FALSE(client().hasStarted());
}

TEST_F(Http, FollowsOnlySafeRedirectsAndKeepsItsCredentialFromOtherServers) {
    LoopbackServer plain(LoopbackServer::Scheme::http);
    plain.serve("/hello", {"hello"});
    // Going up from http to https is followed, but it leads to a different server, so the header
    // sent to the first must be absent at the second. YTpi is a:b in Base64.
    plain.redirect("/up", server.url("/hello"));
    EXPECT_EQ(fetch({.url = plain.url("/up"), .headers = {basicAuthorization("a:b")}}).body, "hello");
    EXPECT_EQ(plain.requests().at(0).headers.at("Authorization"), "Basic YTpi");
    EXPECT_FALSE(server.requests().at(0).headers.contains("Authorization"));

    plain.redirect("/file", "file://" + dataFolder.write("secret", "secret").string());
    server.redirect("/down", plain.url("/hello"));
    plain.redirect("/loop", "/loop");
    // These lead to a file, from https down to http, and round in a circle. Status 0 with an empty
    // body means that not even the redirect's own reply is passed on as a result.
    for (const std::string& address : {plain.url("/file"), server.url("/down"), plain.url("/loop")}) {
        const auto response = fetch({.url = address});
        EXPECT_EQ(response.status, 0) << address;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Http, ARequestThatStaysOnItsServerIsFollowedThereOnly) {
    LoopbackServer plain(LoopbackServer::Scheme::http);
    LoopbackServer other(LoopbackServer::Scheme::http);
    other.serve("/hello", {"elsewhere"});
    plain.serve("/hello", {"hello"});
    // A 307 repeats the request with its method and body, whereas a 303 turns it into a GET. Both
    // lead to the same /hello, whose record tells them apart by order of arrival.
    plain.serve("/again", {.status = 307, .location = "/hello"});
    plain.serve("/seen", {.status = 303, .location = "/hello"});
    plain.serve("/away", {.status = 307, .location = other.url("/hello")});
    const auto post = [&](const std::string& path) {
        return fetch({.method = HttpRequest::Method::post,
                      .url = plain.url(path),
                      .headers = {basicAuthorization("a:b")},
                      .body = "form",
                      .staysOnServer = true});
    };

    EXPECT_EQ(post("/again").body, "hello");
    EXPECT_EQ(post("/seen").body, "hello");
    const auto sent = plain.requestsFor("/hello");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(std::tie(sent[0].method, sent[0].body), std::tuple("POST", "form"));
    EXPECT_EQ(sent[0].headers.at("Authorization"), "Basic YTpi");
    EXPECT_EQ(sent[1].method, "GET");

    // A redirect to another server is neither followed nor turned into status 0: the caller gets
    // the 307 and its target and can decide for itself.
    const auto away = post("/away");
    EXPECT_EQ(away.status, 307);
    EXPECT_EQ(away.redirectUrl, other.url("/hello"));
    EXPECT_THAT(other.requests(), IsEmpty());

    plain.redirect("/loop", "/loop");
    EXPECT_EQ(post("/loop").status, 0);
}

TEST_F(Http, NothingThatHttpsLeadsToComesOverPlainHttp) {
    LoopbackServer plain(LoopbackServer::Scheme::http);
    plain.serve("/hello", {"hello"});
    // An https referrer rules out a plain http address before anything is sent. The same address
    // works below with an http referrer, so the referrer alone decides.
    EXPECT_EQ(fetch({.url = plain.url("/hello"), .referrer = server.url("/page")}).error,
              "plain http after https");
    EXPECT_THAT(plain.requests(), IsEmpty());
    EXPECT_EQ(fetch({.url = plain.url("/hello"), .referrer = plain.url("/page")}).body, "hello");
    EXPECT_EQ(fetch({.url = server.url("/hello"), .referrer = plain.url("/page")}).body, "hello");
}

TEST_F(Http, IsBoundedInSizeAndTime) {
    // The reply hello has 5 bytes, so the limit is inclusive: 5 passes and 4 fails.
    EXPECT_TRUE(fetch({.url = server.url("/hello"), .maxBytes = 5}).succeeded());
    EXPECT_EQ(fetch({.url = server.url("/hello"), .maxBytes = 4}).error, "the reply is too large");
    server.hold("/hello");
    EXPECT_EQ(fetch({.url = server.url("/hello"), .timeout = 100ms}).status, 0);
}

TEST_F(Http, AStalledTransferHoldsUpNeitherOthersNorQuitting) {
    server.hold("/stalled");
    // A timeout of one hour cannot end this transfer during the test, so a call back could come
    // only from quitting or from the late release, and either is a failure.
    client().send({.url = server.url("/stalled"), .timeout = 1h}, [](const HttpResponse&) { ADD_FAILURE(); });
    bool answered = false;
    client().send({.url = server.url("/hello")}, [&](const HttpResponse&) { answered = true; });
    // Waits until the stalled request has reached the server too, so that quitting cuts off a
    // transfer under way.
    ASSERT_TRUE(waitUntil([&] { return answered && !server.requestsFor("/stalled").empty(); }));

    quit();
    startStage();
    // Released only after the new stage has started; the wait that follows gives a leftover
    // callback time to show itself.
    server.release("/stalled");
    wait(1s);
}

}  // namespace
}  // namespace testing_support
