/*
 * Drives the API client against a loopback server, then checks what the server was sent and what
 * the client made of the scripted answer. The fixture holds one server and one client bound to its
 * address, so request counts add up within a test. Failures are compared by the code of the
 * exception, where -1 marks an exchange that gave no usable answer. The redirect rule and the
 * parameter formatting are also tested directly, without a server.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/client/ApiClient.h"
#include "online/client/ClientUtils.h"
#include "support/LoopbackServer.h"

namespace ossmark::online {
namespace {

struct ApiClientTest : testing::Test {
    template <class T = std::string>
    ApiResponse<T> Get() {
        return client.GetAsync<T>("/first", {}, configuration, {});
    }

    // Gives 0 when the call succeeds; an exception of another type passes through and fails the
    // test.
    template <class T = std::string>
    int FailureCode() {
        try {
            Get<T>();
        } catch (const ApiException& failure) {
            return failure.errorCode;
        }
        return 0;
    }

    LoopbackServer server;
    Configuration configuration;
    ApiClient client{server.Address()};
};

TEST_F(ApiClientTest, EscapesThePathAndSendsTheFirstValueOfEachQueryKey) {
    RequestOptions options{.pathParameters = {{"id", "a/b:{id}"}}};
    // Only "é&" is expected in the URL, encoded byte by byte as %C3%A9%26; "second" is dropped.
    // The key "a" has no value and still appears, as "a=".
    options.queryParameters.Add("z z", std::vector<std::string>{"é&", "second"});
    options.queryParameters.TryAdd("a", {});
    client.GetAsync<std::string>("/{id}/{id}", options, configuration, {});
    EXPECT_EQ(server.Requests().at(0).url, "/a%2Fb%3A%7Bid%7D/a%2Fb%3A%7Bid%7D?z%20z=%C3%A9%26&a=");
    EXPECT_THROW(ApiClient(""), std::invalid_argument);
    EXPECT_THROW(std::ignore = client.NewRequest(HttpMethod{7}, "/", {}), std::out_of_range);
}

TEST_F(ApiClientTest, WritesBodies) {
    // The null member is left out of the body and the first letter of the key is lowered.
    RequestOptions options{.data = std::make_shared<Json>(Json{{"UserName", "x"}, {"Unset", nullptr}})};
    HttpRequest request = client.NewRequest(HttpMethod::Patch, "/", options);
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.body, R"({"userName":"x"})");
    EXPECT_EQ(FindHeader(request.headers, "Content-Type"), "application/json; charset=utf-8");

    // The caller's own Content-Type does not win: with a JSON body still in the options, the form
    // type is expected.
    options.headerParameters.Add("Content-Type", "text/plain");
    request = client.NewRequest(HttpMethod::Put, "/", options);
    EXPECT_EQ(FindHeader(request.headers, "Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");

    // Once a file is present the body becomes multipart, form fields come before files, and the
    // JSON data is no longer written.
    options.formParameters["note"] = "hello";
    options.fileParameters["file"] = {'1', '2'};
    request = client.NewRequest(HttpMethod::Post, "/", options);
    EXPECT_TRUE(FindHeader(request.headers, "Content-Type")->starts_with("multipart/form-data; boundary="));
    EXPECT_LT(request.body.find("name=\"note\"\r\n\r\nhello"), request.body.find("name=\"file\"\r\n\r\n12"));
    EXPECT_EQ(request.body.find("userName"), std::string::npos);
}

TEST_F(ApiClientTest, ReadsAnswersInTheirCharacterSet) {
    // The literal is split because "\01" would be read as one octal escape. The length of 6 is
    // passed because the text holds NUL bytes, at the first of which a plain conversion would
    // stop.
    server.Answer(200,
                  std::string("[\0"
                              "1\0"
                              "]\0",
                              6),
                  {{"Content-Type", "application/json; charset=\"UTF-16\""}, {"X-Tag", "a"}, {"X-Tag", "b"}});
    const auto response = Get<std::vector<int>>();
    EXPECT_EQ(response.data, std::vector{1});
    EXPECT_EQ(response.rawContent, "[1]");
    EXPECT_EQ(response.headers.At("X-Tag"), std::vector<std::string>{"a,b"});
    EXPECT_FALSE(response.headers.ContainsKey("Content-Type"));

    // Split so that the hex escape does not swallow the "c". The lone 0xff is not valid UTF-8:
    // text gets U+FFFD in its place, while Bytes keeps it.
    server.Answer(200,
                  "a\xff"
                  "c");
    EXPECT_EQ(Get().data, "a\uFFFDc");
    EXPECT_EQ(Get<Bytes>().data, (Bytes{'a', 0xff, 'c'}));
    server.Answer(404, "not found");
    EXPECT_FALSE(Get().data);
    EXPECT_EQ(Get().errorText, "Not Found");
}

/// An object of `count` members.
std::string Members(int count) {
    std::string text = "{";
    for (int member = 0; member < count; ++member) text += fmt::format("\"{}\": 0, ", member);
    // The closing member comes on top of the counted ones: Members(1023) yields 1024 members,
    // Members(1024) yields 1025.
    return text + R"("last": 0})";
}

TEST_F(ApiClientTest, WhatCannotBeSentOrReadIsAnApiException) {
    // In turn: no JSON at all, nesting 9999 deep, a number beyond the range of a double, and an
    // object of 1025 members.
    for (const std::string& body :
         {std::string("abc"), std::string(9999, '[') + std::string(9999, ']'), std::string("[1e400]"), Members(1024)}) {
        server.Answer(200, body);
        EXPECT_EQ(FailureCode<Json>(), -1) << body.substr(0, 20);
    }
    // The other side of the limit: 1024 members are still read.
    server.Answer(200, "[" + Members(1023) + "]");
    EXPECT_EQ(Get<Json>().data.value().at(0).size(), 1024u);
    server.Answer(200, "abc", {{"Content-Type", "text/plain; charset=unheard-of"}});
    EXPECT_EQ(FailureCode(), -1);
    client = ApiClient(LoopbackServer::DeadAddress());
    EXPECT_EQ(FailureCode(), -1);

    CancellationSource source;
    // The stop comes before the call, and it surfaces as OperationCanceled, not as an
    // ApiException.
    source.request_stop();
    EXPECT_THROW(client.GetAsync<std::string>("/", {}, configuration, source.get_token()), OperationCanceled);
}

TEST_F(ApiClientTest, FollowsOne302AndNoOtherRedirect) {
    // The server gives the same 302 to the second request, so that answer is returned instead of
    // being followed again.
    server.Answer(302, "", {{"Location", "/second"}});
    EXPECT_EQ(Get().statusCode, 302);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].url, "/second");

    for (const int status : {301, 303, 307, 308}) {
        server.Answer(status, "", {{"Location", "/second"}});
        EXPECT_EQ(Get().statusCode, status);
    }
    // Two requests from the 302 and one for each of the four other statuses.
    EXPECT_EQ(server.Requests().size(), 6u);

    server.Answer(302, "", {{"Location", "file:///etc/hostname"}});
    EXPECT_EQ(FailureCode(), -1);
}

TEST(RedirectInterceptor, NeverStepsDownFromHttps) {
    struct Redirecting final : IRequestSender {
        HttpResponse SendAsync(const HttpRequest&, HttpCompletion, const Cancellation&) override {
            return {.status = 302, .headers = {{"Location", "http://example.org/"}}};
        }
    };
    // The stub always redirects to http. From http that is followed once; from https it has to
    // throw.
    RedirectInterceptor sender(std::make_shared<Redirecting>());
    EXPECT_NO_THROW(sender.SendAsync({.url = "http://example.com/"}, {}, {}));
    EXPECT_THROW(sender.SendAsync({.url = "https://example.com/"}, {}, {}), HttpError);
}

TEST(ClientUtils, WritesParameters) {
    using namespace ClientUtils;
    EXPECT_EQ(ParameterToString(*ParseIsoText("2026-03-01T08:30:00.25Z")), "2026-03-01 08:30:00Z");
    EXPECT_EQ(ParameterToString(std::array{true, false}), "true,false");
    EXPECT_EQ(ParameterToString(std::map<std::string, std::string>{{"a", "b"}}), R"({"a":"b"})");
    auto parameters = ParameterToMultiMap("multi", "n", std::vector{1, 2});
    EXPECT_EQ(parameters.At("n"), (std::vector<std::string>{"1", "2"}));
    // The key "n" is already there, so merging another map that holds it throws and leaves the key
    // to be removed below.
    EXPECT_THROW(parameters.Add(ParameterToMultiMap("", "n", 3)), std::logic_error);
    EXPECT_TRUE(parameters.Remove("n"));
    EXPECT_EQ(parameters.Count(), 0u);
}

}  // namespace
}  // namespace ossmark::online
