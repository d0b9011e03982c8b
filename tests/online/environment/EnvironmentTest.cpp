/*
 * Builds the environment configuration from a loopback service and checks the requests, the
 * remembered datacenter and the wording of each failure. A build first asks the provider for a
 * remembered name; without one it fetches the list and saves its choice, then it fetches the
 * address map of that datacenter. Address rules, the record's text form and the device id request
 * are tested on their own.
 */
#include <gtest/gtest.h>

#include "online/environment/EnvironmentBuilder.h"
#include "online/environment/KvidApi.h"
#include "online/environment/TrevikApi.h"
#include "support/LoopbackServices.h"

namespace ossmark::online {
namespace {

// The handler for ApiException comes first and adds the code, so the expected texts tell a failed
// call, "api 404: ...", from an answer that arrived but was of no use.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ApiException& failure) {
        return fmt::format("api {}: {}", failure.errorCode, failure.what());
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "no failure";
}

// The fixture is its own datacenter provider: what a build saves in the string is what the next
// build loads. An empty string stands for nothing remembered.
struct EnvironmentTest : testing::Test, IDatacenterProvider {
    std::string LoadAsync(const Cancellation&) override { return remembered; }
    void SaveAsync(const std::string& name, const Cancellation&) override { remembered = name; }

    EnvironmentConfig Build() {
        return EnvironmentBuilder::WithDatacenterProvider(services.Endpoint(), "game:1", *this, {}).BuildAsync({});
    }

    std::string FailureAfter(int status, std::string body) {
        services.environment.Answer(status, std::move(body));
        return FailureOf([&] { Build(); });
    }

    LoopbackServices services;
    std::string remembered;
};

TEST_F(EnvironmentTest, TakesTheFirstPreferredDatacenterAndRemembersIt) {
    const EnvironmentConfig config = Build();
    EXPECT_EQ(config.datacenter, "north");
    EXPECT_EQ(config.GetServiceUri(ServiceType::ZrsV2).Text(), services.tracking.Address() + "/");
    EXPECT_EQ(config.config.at("limit"), "");
    // With "north" remembered, this build skips the list and asks only for the addresses, hence
    // three requests and not four.
    Build();

    const auto requests = services.environment.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, "/v1/config/game%3A1/datacenters?country=0");
    EXPECT_EQ(FindHeader(requests[0].headers, "Accept"), "application/json");
    EXPECT_EQ(requests[1].url, "/v1/config/game%3A1/datacenters/north/urls");
    EXPECT_EQ(requests[2].url, requests[1].url);
}

TEST_F(EnvironmentTest, NamesWhatIsWrongWithAnAnswer) {
    // With nothing remembered, each of these answers is taken as the list of datacenters. An entry
    // that is not marked as preferred is never chosen.
    EXPECT_EQ(FailureAfter(200, R"([{"name": "a"}])"), "The environment service prefers no datacenter");
    EXPECT_EQ(FailureAfter(200, R"([{"country_code": "XX"}])"), R"(api -1: "XX" is no country code)");
    EXPECT_EQ(FailureAfter(304, ""), "The environment service answered with no list of datacenters");
    // A failed build must not save a name, or the next one would skip the list.
    EXPECT_EQ(remembered, "");

    // From here the same scripted answers reach the address request instead, as the list is no
    // longer fetched.
    remembered = "north";
    EXPECT_EQ(FailureAfter(404, "not found"), "api 404: Error calling GetConfig: not found");
    EXPECT_EQ(FailureAfter(200, ""), "The environment service answered with no address map");
    EXPECT_EQ(FailureAfter(200, "{}"), R"(The address map has no "status")");
    // The status is matched by its exact spelling: "Optional" with a capital is refused.
    EXPECT_EQ(FailureAfter(200, R"({"status": "Optional"})"), "Invalid status format : Optional");
    EXPECT_EQ(FailureOf([] { std::ignore = GetConfigRequest{""}.ToRequestOptions(); }),
              "api 400: Missing required parameter 'Datacenter' for GetConfigRequest");
}

TEST(EnvironmentConfig, RefusesUnsafeAddresses) {
    const EnvironmentConfig config(
        {{"status", "optional_with_wifi"}, {"kvid", "http://a.org"}, {"zrsv2", "ftp://a.org"}}, "north",
        {"https://example.org"});
    EXPECT_EQ(config.status, ConfigStatus::OptionalWithWifi);
    // Building the configuration does not check the addresses; they are refused when a service is
    // asked for, here plain http and ftp.
    EXPECT_THROW(std::ignore = config.CreateConfiguration(ServiceType::Kvid), std::invalid_argument);
    EXPECT_THROW(std::ignore = config.GetServiceUri(ServiceType::ZrsV2), std::invalid_argument);
}

TEST(Datacenter, HasATextFormAndAHash) {
    using Forms = RecordForms<Datacenter>;
    const Datacenter north{Countries::DZ, "north", true};
    EXPECT_EQ(
        Forms::ToString(north),
        "class Datacenter {\n  Name: north\n  CountryCode: DZ\n  Preferred: True\n  Status: \n  DatacenterId: \n}\n");
    EXPECT_NE(Forms::GetHashCode(north), Forms::GetHashCode({Countries::DZ, "south", true}));
    EXPECT_EQ(static_cast<int>(Countries::DZ), 4);
}

TEST(KvidApi, DescribesTheDeviceAndTakesOnlyARealId) {
    LoopbackServer server;
    const KvidApi api({server.Address()});
    const AssignGlobalIdRequest request{.source = "game_1",
                                        .deviceType = DeviceTypes::Android,
                                        .deviceVersion = "",
                                        .hdidfv = "H",
                                        .clientId = "c:1",
                                        .globalDeviceId = "7",
                                        .gaid = "G"};
    server.Answer(200, "42\n");
    // The answer is handed on as it came, with its line break.
    EXPECT_EQ(api.AssignGlobalIdAsync(request, {}), "42\n");
    const HttpRequest seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.url,
              "POST /assign_global_id/?source=game_1&device_type=android&device_version=&hdidfv=H&client_id=c%3A1"
              "&global_device_id=7&gaid=G");
    EXPECT_EQ(FindHeader(seen.headers, "Accept"), "text/_*");
    // The parameters travel in the URL, so the POST names no content type.
    EXPECT_FALSE(FindHeader(seen.headers, "Content-Type"));

    // A status of 200 is not enough: an empty body and a bare line break are refused like the
    // redirect and the server error.
    for (const auto& [status, body] : {std::pair{200, ""}, {200, "\n"}, {301, "moved"}, {500, "down"}}) {
        server.Answer(status, body);
        EXPECT_THROW(api.AssignGlobalIdAsync(request, {}), ApiException) << status;
    }
}

}  // namespace
}  // namespace ossmark::online
