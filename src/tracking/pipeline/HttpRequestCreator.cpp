#include "tracking/pipeline/HttpRequestCreator.h"

#include <zlib.h>

#include "base/Strings.h"
#include "tracking/core/EpochTime.h"
#include "tracking/core/Hashing.h"
#include "tracking/core/Session.h"
#include "tracking/pipeline/BinaryFormatter.h"
#include "tracking/pipeline/Tracker.h"

namespace ossmark::tracking {
namespace {

constexpr const char* userAgent = "ZQOTv3";
constexpr uint32_t revision = 66813;

Bytes Compress(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes compressed(size);
    const int result = compress2(compressed.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION);
    if (result != Z_OK) throw IOException(zError(result));
    compressed.resize(size);
    return compressed;
}

uint32_t KridOf(const Package& package) {
    try {
        return package.payload["krid"].As<uint32_t>();
    } catch (const std::runtime_error&) {
        return 0;
    }
}

PlatformID PlatformOf(const Package& package) {
    const std::string name = package.payload["platform"].ToText();
    if (name.empty()) return PlatformID::Unknown;
    for (const PlatformID platform : EnumValues<PlatformID>()) {
        if (ToLower(EnumName(platform)) == ToLower(name)) return platform;
    }
    throw std::invalid_argument("Platform " + name + " is unknown");
}

}  // namespace

ZrsPackage::ZrsPackage(IEventsSelection& selection, const Session& session, int32_t maxEvents, DateTime now) {
    // An event counts as collected once it is read, so none is read beyond the last that fits.
    while (std::ssize(events) < maxEvents) {
        std::optional<StandardEvent> event = selection.NextEvent();
        if (!event) break;
        events.push_back(std::move(event->eventData));
    }
    if (IsEmpty()) return;

    const GameVersion& client = session.ClientVersion();
    payload = {{"uuid", ToUpper(NewGuid())},
               {"zqot_ver", Tracker::version},
               {"ts", ToEpochTime(now)},
               {"ts_local", ToEpochTime(ToLocal(now))},
               {"client_id", client.ClientId()},
               {"krid", client.kri},
               {"install_id", session.InstallId()},
               {"install_ts", ToEpochTime(session.InstallTimeStamp())},
               {"ver", client.version},
               {"platform", client.platform}};
}

void HttpRequestCreator::Build(const OnlineEnvironment& environment, IEventsSelection& selection,
                               const Session& session) {
    eventPackage = ZrsPackage(selection, session, maxEventsPerPackage, clock.UtcNow());
    const EventScope scope = selection.Scope().IsValid() ? selection.Scope() : environment.eventScope;
    for (const auto& [key, value] : *scope.Parameters()) eventPackage.payload.Set(key, value);
    for (const auto& [key, value] : environment.dynamicPayload->Fields()) {
        if (!value.IsEmpty()) eventPackage.payload.Set(key, value);
    }
    request = Encode(eventPackage, environment.serviceUrl.value());
}

HttpRequest BinaryHttpRequestCreator::Encode(const Package& package, const Url& serviceUrl) const {
    const BinaryFormatter formatter;
    const Bytes compressed = Compress(formatter.Serialize(package));
    const PackageInfo info{.krid = KridOf(package),
                           .platform = PlatformOf(package),
                           .version = package.payload["ver"].ToText(),
                           .sha1 = Hashing::GetSha1(compressed),
                           .userAgent = userAgent,
                           .host = serviceUrl.Host(),
                           .zqotV3Revision = revision};
    const std::string body = std::string(AsText(formatter.Serialize(info))).append(AsText(compressed));
    return {.method = "POST",
            .url = serviceUrl.Resolve("/binary").value().Text(),
            .headers = {{"X-ZRS-sha1", Hashing::GetSha1(AsBytes(body))}, {"Content-Type", "application/zq-stream"}},
            .body = body};
}

HttpRequest JsonHttpRequestCreator::Encode(const Package& package, const Url& serviceUrl) const {
    const Bytes body = JsonFormatter().Serialize(package);
    return {.method = "POST",
            .url = serviceUrl.Text(),
            .headers = {{"User-Agent", userAgent},
                        {"X-ZRS-sha1", Hashing::GetSha1(body)},
                        {"X-ZRS-kri", std::to_string(KridOf(package))},
                        {"X-ZRS-ver", package.payload["ver"].ToText()},
                        {"X-ZRS-platform", package.payload["platform"].ToText()},
                        {"Content-Type", "application/json"}},
            .body = std::string(AsText(body))};
}

std::unique_ptr<IHttpRequestCreator> HttpRequestFactory::Create(const ServiceOptions& options) const {
    switch (format) {
        case SerializationFormat::Json: return std::make_unique<JsonHttpRequestCreator>(options, clock);
        case SerializationFormat::Binary: return std::make_unique<BinaryHttpRequestCreator>(options, clock);
    }
    throw std::invalid_argument(fmt::format("{} is not supported by HttpRequestCreator", static_cast<int>(format)));
}

}  // namespace ossmark::tracking
