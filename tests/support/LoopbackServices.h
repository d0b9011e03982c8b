#pragma once

#include "support/LoopbackServer.h"

namespace ossmark {

/// The three services that the game talks to, on loopback. They answer as healthy ones do until told otherwise.
struct LoopbackServices {
    static constexpr auto datacenter = "north";
    static constexpr auto kvid = "4711";

    LoopbackServices();

    /// The value for the setting `environmentEndpoint`.
    [[nodiscard]] const std::string& Endpoint() const { return environment.Address(); }

    [[nodiscard]] HttpResponse AnswerForEnvironment(const HttpRequest& request) const;

    LoopbackServer tracking;
    LoopbackServer deviceIds;
    LoopbackServer environment{[this](const HttpRequest& request) { return AnswerForEnvironment(request); }};
};

}  // namespace ossmark
