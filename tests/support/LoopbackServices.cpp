/*
 * Answers the environment service's requests with JSON that points at the two other loopback
 * servers, or with a list of datacenters.
 */
#include "support/LoopbackServices.h"

#include <fmt/format.h>

namespace ossmark {

LoopbackServices::LoopbackServices() {
    deviceIds.Answer(200, kvid);
}

HttpResponse LoopbackServices::AnswerForEnvironment(const HttpRequest& request) const {
    if (request.url.ends_with("/urls")) {
        return {.body = fmt::format(R"({{"status": "none", "zrsv2": "{}", "kvid": "{}", "limit": 5}})",
                                    tracking.Address(), deviceIds.Address())};
    }
    // The expected datacenter is the first preferred entry, neither the first nor the only
    // preferred one. Doubled braces print as single ones.
    return {.body = fmt::format(R"([{{"name": "south", "country_code": "AU"}}, {{"name": "{}", "preferred": true}},
                                    {{"name": "west", "preferred": true}}])",
                                datacenter)};
}

}  // namespace ossmark
