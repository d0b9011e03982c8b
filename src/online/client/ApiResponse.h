#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "online/client/Multimap.h"

namespace ossmark::online {

/// What every answer has, whatever its body is read as.
struct IApiResponse {
    int statusCode = 0;
    Multimap<std::string, std::string> headers;
    std::string errorText;  ///< The reason phrase.
    std::string rawContent;
};

template <class T>
struct ApiResponse : IApiResponse {
    std::optional<T> data;  ///< Only for a status from 200 to 299.
};

/// A call that failed in a way that trying again may mend. A failure that caused it is nested in it.
class ApiException : public std::runtime_error {
public:
    /// The error code when no answer came or its body could not be read.
    static constexpr int noUsableAnswer = -1;

    ApiException(int errorCode, const std::string& message, std::string errorContent = {})
        : runtime_error(message), errorCode(errorCode), errorContent(std::move(errorContent)) {}

    int errorCode;
    std::string errorContent;
};

using ExceptionFactory = std::function<std::optional<ApiException>(std::string_view methodName, const IApiResponse&)>;

namespace ExceptionFactories {

inline std::optional<ApiException> Default(std::string_view methodName, const IApiResponse& response) {
    if (response.statusCode < 400) return std::nullopt;
    return ApiException(response.statusCode, fmt::format("Error calling {0}: {1}", methodName, response.rawContent),
                        response.rawContent);
}

}  // namespace ExceptionFactories

}  // namespace ossmark::online
