#include "tracking/core/TrackerFormatter.h"

#include <fmt/core.h>

#include "tracking/core/EpochTime.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"
#include "tracking/core/JsonSkip.h"

namespace ossmark::tracking {
namespace {

Bytes ToJsonBytes(const Value& value) {
    const std::string text = ToJson(value);
    return {text.begin(), text.end()};
}

Value ToValue(const EventData& data) {
    return ValueMap{{"data", data.userData},
                    {"type", data.type},
                    {"ts", ToEpochTime(data.timeStamp)},
                    {"ts_local", ToEpochTime(data.timeStampLocal)},
                    {"uuid", data.uuid},
                    {"token", data.token}};
}

EventData ToEventData(const ValueMap& members) {
    return {.userData = members["data"].Get<ValueMap>(),
            .type = members["type"].As<int32_t>(),
            .timeStamp = DateTimeFromEpochTime<DateTime>(members["ts"].As<int64_t>()),
            .timeStampLocal = DateTimeFromEpochTime<LocalDateTime>(members["ts_local"].As<int64_t>()),
            .uuid = members["uuid"].As<std::string>(),
            .token = members["token"].As<int32_t>()};
}

/// Of what Serialize writes around the data, by `measure` of each number and text in it.
size_t FrameLength(const StandardEvent& event, const auto& measure) {
    constexpr std::string_view frame = R"({"EventData":{"data":,"type":,"ts":,"ts_local":,"uuid":,"token":},)"
                                       R"("Priority":,"BatchSize":,"SmartBatchProperties":})";
    const EventData& data = event.eventData;
    const auto& keys = event.smartBatchProperties;
    size_t length = frame.size() + measure(int64_t{data.type}) + measure(ToEpochTime(data.timeStamp)) +
                    measure(ToEpochTime(data.timeStampLocal)) + measure(std::string_view(data.uuid)) +
                    measure(int64_t{data.token}) + measure(int64_t{static_cast<int32_t>(event.priority)}) +
                    measure(int64_t{event.batchSize});
    length += keys.empty() ? 4 : keys.size() + 1;
    for (const std::string& key : keys) length += measure(std::string_view(key));
    return length;
}

}  // namespace

Bytes JsonFormatter::Serialize(const StandardEvent& event) const {
    const ValueList keys(event.smartBatchProperties.begin(), event.smartBatchProperties.end());
    return ToJsonBytes(ValueMap{{"EventData", ToValue(event.eventData)},
                                {"Priority", event.priority},
                                {"BatchSize", event.batchSize},
                                {"SmartBatchProperties", keys.empty() ? Value() : Value(keys)}});
}

Bytes JsonFormatter::Serialize(const Package& package) const {
    ValueList events;
    for (const EventData& data : package.events) events.push_back(ToValue(data));
    ValueMap members;
    members.Set("events", std::move(events));
    for (const auto& [key, value] : package.payload) members.Set(key, value);
    return ToJsonBytes(std::move(members));
}

StandardEvent JsonFormatter::Deserialize(std::streambuf& input) const {
    const Value stored = ReadJson(input);
    const auto& members = stored.Get<ValueMap>();
    StandardEvent event{.eventData = ToEventData(members["EventData"].Get<ValueMap>()),
                        .priority = static_cast<EventPriority>(members["Priority"].As<int32_t>()),
                        .batchSize = members["BatchSize"].As<uint32_t>()};
    if (const Value& keys = members["SmartBatchProperties"]; !keys.IsEmpty()) {
        for (const Value& key : keys.Get<ValueList>()) event.smartBatchProperties.push_back(key.As<std::string>());
    }
    return event;
}

void JsonFormatter::Skip(std::streambuf& input) const {
    SkipJson(input);
}

void JsonFormatter::CheckReadable(const StandardEvent& event, uint64_t maxLength) const {
    // The data lies in the record and in its "EventData", which hold ten more values and the batchable keys.
    const size_t bound = tracking::CheckReadable(event.eventData.userData, 2, 10 + event.smartBatchProperties.size());
    // Measured, the event takes a walk of its own, which only an event near the bound needs.
    const auto bounded = [](auto part) {
        if constexpr (std::is_same_v<decltype(part), std::string_view>) {
            return MostJsonLength(part);
        } else {
            return mostNumberJsonLength;
        }
    };
    if (bound + FrameLength(event, bounded) > maxLength) {
        const auto measured = [](auto part) { return JsonLength(part); };
        CheckEventLength(JsonLength(event.eventData.userData) + FrameLength(event, measured), maxLength);
    }
}

void CheckEventLength(uint64_t length, uint64_t maxLength) {
    if (length > maxLength) {
        throw InvalidDataException(fmt::format("Event is longer than {} bytes (length={})", maxLength, length));
    }
}

}  // namespace ossmark::tracking
