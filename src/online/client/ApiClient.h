#pragma once

#include <map>
#include <memory>
#include <string>

#include "online/client/ApiResponse.h"
#include "online/client/CustomJsonCodec.h"
#include "online/client/RequestSender.h"

namespace ossmark::online {

enum class HttpMethod { Get, Post, Put, Delete, Head, Options, Patch };

struct RequestOptions {
    std::map<std::string, std::string> pathParameters;
    Multimap<std::string, std::string> queryParameters;  ///< Only a key's first value is sent.
    Multimap<std::string, std::string> headerParameters;
    std::map<std::string, std::string> formParameters;
    std::map<std::string, Bytes> fileParameters;
    std::shared_ptr<const Json> data;
};

/// Calls the paths below one base address.
class ApiClient {
public:
    explicit ApiClient(std::string basePath);

    template <class T>
    ApiResponse<T> GetAsync(const std::string& path, const RequestOptions& options,
                            IReadableConfiguration& configuration, const Cancellation& cancellation) const {
        return ExecAsync<T>(HttpMethod::Get, path, options, configuration, cancellation);
    }

    template <class T>
    ApiResponse<T> PostAsync(const std::string& path, const RequestOptions& options,
                             IReadableConfiguration& configuration, const Cancellation& cancellation) const {
        return ExecAsync<T>(HttpMethod::Post, path, options, configuration, cancellation);
    }

    template <class T>
    ApiResponse<T> ExecAsync(HttpMethod method, const std::string& path, const RequestOptions& options,
                             IReadableConfiguration& configuration, const Cancellation& cancellation) const {
        return ToApiResponse<T>(SendAsync(NewRequest(method, path, options), configuration, cancellation));
    }

    [[nodiscard]] HttpRequest NewRequest(HttpMethod method, std::string path, const RequestOptions& options) const;

private:
    template <class T>
    static ApiResponse<T> ToApiResponse(const HttpResponse& response) {
        ApiResponse<T> result{Summarize(response)};
        if (response.IsSuccess()) {
            result.data = CustomJsonCodec::Deserialize<T>(AsBytes(response.body), CharsetOf(response));
        }
        return result;
    }

    static HttpResponse SendAsync(const HttpRequest& request, IReadableConfiguration& configuration,
                                  const Cancellation& cancellation);
    static IApiResponse Summarize(const HttpResponse& response);
    static std::string CharsetOf(const HttpResponse& response);

    std::string baseUrl;
};

/// What the services' APIs share.
class ServiceApi {
public:
    explicit ServiceApi(Configuration configuration)
        : configuration(std::move(configuration)), client(this->configuration.basePath) {}

    IReadableConfiguration configuration;
    ExceptionFactory exceptionFactory = ExceptionFactories::Default;

protected:
    /// The answer's data, unless the exception factory objects to the answer.
    template <class T>
    std::optional<T> Accept(std::string_view methodName, ApiResponse<T> response) const {
        if (std::optional<ApiException> failure = exceptionFactory(methodName, response)) throw *failure;
        return std::move(response.data);
    }

    const ApiClient client;
};

/// The parameter's value. A missing one is an ApiException with the code 400.
const std::string& Required(const std::optional<std::string>& parameter, std::string_view name,
                            std::string_view request);

}  // namespace ossmark::online
