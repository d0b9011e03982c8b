#pragma once

#include <memory>

#include "base/Http.h"

// Throughout the online client, an operation named …Async waits for the network. It belongs on a worker thread, and
// ends with OperationCanceled as soon as its cancellation is requested.

namespace ossmark::online {

class IRequestSender {
public:
    virtual ~IRequestSender() = default;
    virtual HttpResponse SendAsync(const HttpRequest& request, HttpCompletion completion,
                                   const Cancellation& cancellation) = 0;
};

class DefaultRequestSender final : public IRequestSender {
public:
    /// The sender that configurations share: this one behind a RedirectInterceptor.
    static const std::shared_ptr<IRequestSender>& Instance();

    HttpResponse SendAsync(const HttpRequest& request, HttpCompletion completion,
                           const Cancellation& cancellation) override;
};

/// Follows one 302, and never from https down to http.
class RedirectInterceptor final : public IRequestSender {
public:
    explicit RedirectInterceptor(std::shared_ptr<IRequestSender> next) : next(std::move(next)) {}

    HttpResponse SendAsync(const HttpRequest& request, HttpCompletion completion,
                           const Cancellation& cancellation) override;

private:
    std::shared_ptr<IRequestSender> next;
};

/// Where a service is, and how requests get there.
struct Configuration {
    std::string basePath = "http://localhost";
    std::shared_ptr<IRequestSender> requestSender = DefaultRequestSender::Instance();
};

using IReadableConfiguration = const Configuration;

}  // namespace ossmark::online
