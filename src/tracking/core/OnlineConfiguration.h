#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/Url.h"
#include "tracking/core/EventScope.h"
#include "tracking/core/PlatformID.h"

namespace ossmark::tracking {

/// Payload fields whose values may change while their environment is in use. Safe on any thread.
class DynamicPayload {
public:
    /// A std::out_of_range for a field that the configuration did not declare. An empty value is not sent.
    void Set(std::string_view name, Value value);
    [[nodiscard]] ValueMap Fields() const;

private:
    friend class OnlineConfiguration;

    mutable std::mutex mutex;
    ValueMap fields;
};

/// Where uploads go, and what goes with each of them. Copies share the dynamic payload.
struct OnlineEnvironment {
    [[nodiscard]] bool IsValid() const { return serviceUrl && eventScope.IsValid(); }

    /// Does nothing to an environment that is not valid.
    void SetMutablePayloadField(std::string_view name, Value value) const;

    /// Without the anonymous credential.
    [[nodiscard]] std::string ToLogText() const;

    /// The dynamic payload is not compared.
    bool operator==(const OnlineEnvironment& other) const;

    std::optional<Url> serviceUrl;
    std::shared_ptr<DynamicPayload> dynamicPayload = std::make_shared<DynamicPayload>();
    EventScope eventScope;
};

/// Builds an online environment, which then shares the fields with it.
class OnlineConfiguration {
public:
    explicit OnlineConfiguration(Url serviceUri) : serviceUri(std::move(serviceUri)) {}

    OnlineConfiguration& SetServiceUri(Url uri);

    /// A text is trimmed.
    OnlineConfiguration& WithCustomField(std::string_view name, Value value);
    OnlineConfiguration& WithMutablePayloadField(std::string_view name, Value initialValue);

    OnlineConfiguration& WithDataCenter(std::string_view id) { return WithCustomField("data_center_id", id); }
    OnlineConfiguration& WithAnonymous(std::string_view id) { return WithCustomField(anonymousIdKey, id); }
    OnlineConfiguration& WithKVID(std::string_view id) { return WithCustomField("kvid", id); }
    OnlineConfiguration& WithIDFV(std::string_view id) { return WithCustomField("idfv", id); }
    OnlineConfiguration& WithHDIDFV(std::string_view id) { return WithCustomField("hdidfv", id); }
    OnlineConfiguration& WithPlatform(PlatformID platform = currentPlatform);

    [[nodiscard]] OnlineEnvironment CreateOnlineEnvironment() const {
        return {serviceUri, dynamics, EventScope(fields)};
    }

private:
    std::shared_ptr<ValueMap> fields = std::make_shared<ValueMap>();
    std::shared_ptr<DynamicPayload> dynamics = std::make_shared<DynamicPayload>();
    Url serviceUri;
};

}  // namespace ossmark::tracking
