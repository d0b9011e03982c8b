#pragma once

#include <memory>

#include "tracking/core/Package.h"
#include "tracking/core/ServiceProtocol.h"
#include "tracking/pipeline/Options.h"

namespace ossmark::tracking {

/// The first events of a selection, with the fields that say who sends them.
struct ZrsPackage : Package {
    ZrsPackage() = default;
    ZrsPackage(IEventsSelection& selection, const Session& session, int32_t maxEvents, DateTime now);
};

/// Builds the package; the formats differ in how they put it into a request.
class HttpRequestCreator : public IHttpRequestCreator {
public:
    HttpRequestCreator(const ServiceOptions& options, const Clock& clock)
        : maxEventsPerPackage(options.maxNumberOfEventsPerPackage), clock(clock) {}

    void Build(const OnlineEnvironment& environment, IEventsSelection& selection, const Session& session) final;
    [[nodiscard]] bool IsEmpty() const final { return eventPackage.IsEmpty(); }

    /// The same bytes for every retry.
    [[nodiscard]] HttpRequest CreateRequest() const final { return request; }

private:
    [[nodiscard]] virtual HttpRequest Encode(const Package& package, const Url& serviceUrl) const = 0;

    const int32_t maxEventsPerPackage;
    const Clock& clock;
    ZrsPackage eventPackage;
    HttpRequest request;
};

/// The package info, then the package compressed with zlib, to "/binary".
class BinaryHttpRequestCreator final : public HttpRequestCreator {
public:
    using HttpRequestCreator::HttpRequestCreator;

private:
    [[nodiscard]] HttpRequest Encode(const Package& package, const Url& serviceUrl) const override;
};

class JsonHttpRequestCreator final : public HttpRequestCreator {
public:
    using HttpRequestCreator::HttpRequestCreator;

private:
    [[nodiscard]] HttpRequest Encode(const Package& package, const Url& serviceUrl) const override;
};

class HttpRequestFactory final : public IHttpRequestCreatorFactory {
public:
    HttpRequestFactory(SerializationFormat format, const Clock& clock) : format(format), clock(clock) {}

    [[nodiscard]] std::unique_ptr<IHttpRequestCreator> Create(const ServiceOptions& options) const override;

private:
    SerializationFormat format;
    const Clock& clock;
};

}  // namespace ossmark::tracking
