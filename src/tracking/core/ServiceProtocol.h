#pragma once

#include <memory>

#include "base/Http.h"
#include "tracking/core/OnlineConfiguration.h"
#include "tracking/core/Options.h"
#include "tracking/core/storage/EventsSelection.h"

namespace ossmark::tracking {

class Session;

/// The library's side of the network. Safe on any thread.
class IServiceProtocol {
public:
    virtual ~IServiceProtocol() = default;

    [[nodiscard]] bool IsInitialized() const { return Environment().IsValid(); }
    [[nodiscard]] virtual OnlineEnvironment Environment() const = 0;
    virtual void SetupEnvironment(const OnlineEnvironment& environment) = 0;

    /// Blocks until the server has answered, with whatever status. Throws an HttpError or OperationCanceled.
    virtual HttpResponse SendEvents(IEventsSelection& selection, const Cancellation& cancellation) = 0;
};

/// Makes the request of one upload.
class IHttpRequestCreator {
public:
    virtual ~IHttpRequestCreator() = default;

    /// Reads as many events from the selection as one package takes.
    virtual void Build(const OnlineEnvironment& environment, IEventsSelection& selection, const Session& session) = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    [[nodiscard]] virtual HttpRequest CreateRequest() const = 0;
};

class IHttpRequestCreatorFactory {
public:
    virtual ~IHttpRequestCreatorFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<IHttpRequestCreator> Create(const ServiceOptions& options) const = 0;
};

class IServiceProtocolFactory {
public:
    virtual ~IServiceProtocolFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<IServiceProtocol> Create(
        const TrackingContext& context, const ServiceOptions& options, const Session& session,
        const IHttpRequestCreatorFactory& requestFactory) const = 0;
};

}  // namespace ossmark::tracking
