#include "tracking/core/TrackerFormatter.h"

#include <fmt/format.h>

#include "tracking/core/EpochTime.h"
#include "tracking/core/Json.h"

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

uint64_t JsonFormatter::CheckReadable(const StandardEvent& event) const {
    // The data lies in the record and in its "EventData", which hold ten more values and the batchable keys.
    const auto& keys = event.smartBatchProperties;
    const EventData& data = event.eventData;
    size_t length = tracking::CheckReadable(data.userData, 2, 10 + keys.size());

    // What Serialize writes around the data, in its order.
    constexpr std::string_view frame = R"({"EventData":{"data":,"type":,"ts":,"ts_local":,"uuid":,"token":},)"
                                       R"("Priority":,"BatchSize":,"SmartBatchProperties":})";
    const auto number = [](auto value) { return fmt::formatted_size("{}", value); };
    length += frame.size() + number(data.type) + number(ToEpochTime(data.timeStamp)) +
              number(ToEpochTime(data.timeStampLocal)) + JsonLength(data.uuid) + number(data.token) +
              number(static_cast<int32_t>(event.priority)) + number(event.batchSize);
    length += keys.empty() ? 4 : keys.size() + 1;
    for (const std::string& key : keys) length += JsonLength(key);
    return length;
}

}  // namespace ossmark::tracking
