#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Cancellation.h"

namespace ossmark {

/// Names and values in their order on the wire.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, whatever its case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;  ///< Host and Content-Length are added, and nothing else.
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string reason;
    HttpHeaders headers;
    std::string body;

    [[nodiscard]] bool IsSuccess() const { return status >= 200 && status <= 299; }
};

enum class HttpCompletion { ContentRead, HeadersRead };

struct HttpOptions {
    HttpCompletion completion = HttpCompletion::ContentRead;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< Real time, for the whole exchange.
    size_t maxBodySize = 1 << 20;
};

/// No answer was had: a bad address, no connection, a refused certificate, an oversized body.
class HttpError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class HttpTimeout final : public HttpError {
public:
    using HttpError::HttpError;
};

/// Sends one HTTP/1.1 request and blocks until it is answered; any status is an answer. Speaks only http and https,
/// verifies certificates and follows no redirect. A cancellation ends it at once with OperationCanceled. Safe on any
/// thread.
HttpResponse SendHttp(const HttpRequest& request, const Cancellation& cancellation, const HttpOptions& options = {});

}  // namespace ossmark
