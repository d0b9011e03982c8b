/*
 * Sends requests to a server on the loopback interface and checks what arrives, what comes back
 * and which requests or answers are refused. Further tests cover cancellation, time-outs and the
 * URL rules for redirects and loopback hosts.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/Http.h"
#include "base/Url.h"
#include "support/LoopbackServer.h"

namespace ossmark {

TEST(Http, SendsWhatItIsGivenAndReturnsAnyStatus) {
    LoopbackServer server;
    // A status outside the usual ranges is returned like any other and is not an error.
    server.Answer(703, "banned", {{"X-Why", "test"}});
    // The explicit length keeps the zero byte; from the literal alone the string would end after
    // "a".
    const std::string body("a\0b", 3);
    const HttpResponse response = SendHttp({"POST", server.Address() + "/a%2Fb?c=d", {{"X-One", "1"}}, body}, {});
    EXPECT_EQ(response.status, 703);
    EXPECT_EQ(response.body, "banned");
    EXPECT_EQ(FindHeader(response.headers, "x-why"), "test");

    const HttpRequest seen = server.Requests().at(0);
    // The escaped slash arrives as it was written, not decoded.
    EXPECT_EQ(seen.url, "/a%2Fb?c=d");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(FindHeader(seen.headers, "X-One"), "1");
    // Headers that the caller did not give are not added.
    for (const char* name : {"Accept", "Content-Type", "User-Agent"}) EXPECT_FALSE(FindHeader(seen.headers, name));
}

TEST(Http, RefusesWhatIsUnsafe) {
    const LoopbackServer selfSigned({}, LoopbackServer::Security::SelfSigned);
    try {
        SendHttp({.url = selfSigned.Address()}, {});
        ADD_FAILURE() << "A self-signed certificate was accepted";
    } catch (const HttpError& error) {
        EXPECT_NE(std::string_view(error.what()).find("certificate"), std::string_view::npos) << error.what();
    }
    EXPECT_THROW(SendHttp({.url = "file:///etc/hostname"}, {}), HttpError);

    LoopbackServer server;
    // Sent as it is, the line break would start a second header, "B".
    EXPECT_THROW(SendHttp({.url = server.Address(), .headers = {{"A", "1\r\nB: 2"}}}, {}), HttpError);
    // One byte over 1 MiB is too much when the body is read, but not when the call completes at
    // the headers.
    server.Answer(200, std::string((1 << 20) + 1, 'x'));
    EXPECT_THROW(SendHttp({.url = server.Address()}, {}), HttpError);
    EXPECT_EQ(SendHttp({.url = server.Address()}, {}, {.completion = HttpCompletion::HeadersRead}).status, 200);
}

TEST(Http, AHangingServerEndsInCancellationOrTimeOut) {
    LoopbackServer server;
    server.Hang();
    CancellationSource source;
    const std::jthread canceller([&] {
        // Cancels only once the server has the request, so the call is stopped while it waits for
        // an answer.
        EXPECT_TRUE(server.AwaitRequests(1));
        source.request_stop();
    });
    EXPECT_THROW(SendHttp({.url = server.Address()}, source.get_token()), OperationCanceled);
    EXPECT_THROW(SendHttp({.url = server.Address()}, {}, {.timeout = std::chrono::milliseconds(20)}), HttpTimeout);
}

TEST(Url, ResolvesAndKnowsWhatIsSafe) {
    const Url secure = Url::Parse("HTTPS://example.org:444/a/b?c").value();
    // A path from the root replaces path and query but keeps host and port; the scheme is written
    // in lower case.
    EXPECT_EQ(secure.Resolve("/binary")->Text(), "https://example.org:444/binary");
    EXPECT_FALSE(secure.Resolve("ftp://example.org/"));
    // A secure address may not lead to a plain one.
    EXPECT_FALSE(secure.MayLeadTo(*secure.Resolve("http://example.org/")));
    for (const char* text : {"", "example.org", "/path", "http://"}) EXPECT_FALSE(Url::Parse(text)) << text;
    for (const char* text : {"http://localhost:1", "http://127.0.0.9", "http://[::1]/"}) {
        EXPECT_TRUE(Url::Parse(text)->IsLoopback()) << text;
    }
    // The first host only begins like a loopback address; in the second, "localhost" is the user
    // name before the "@" and the host is example.org.
    for (const char* text : {"http://127.0.0.1.example.org", "http://localhost@example.org"}) {
        EXPECT_FALSE(Url::Parse(text)->IsLoopback()) << text;
    }
}

}  // namespace ossmark
