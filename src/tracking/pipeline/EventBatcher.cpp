#include "tracking/pipeline/EventBatcher.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ossmark::tracking {
namespace {

constexpr std::string_view ignoreParamsForComparison[] = {"gt", "ses_t", "count", "count_sb"};

const Value& SummedField(const StandardEvent& event, const std::string& key) {
    const Value* value = event.eventData.userData.Find(key);
    if (!value) throw std::out_of_range("Smart batch property " + key + " is missing");
    return *value;
}

/// The batch that is filling up under one key.
using Pending = std::optional<StandardEvent>;

// The two merges return the event that is finished, if there is one.

Pending MergeSmart(Pending& pending, StandardEvent event) {
    EventData& batch = pending->eventData;
    const uint64_t total = uint64_t{batch.CountSmartBatch()} + event.eventData.CountSmartBatch();
    if (total > pending->batchSize) {
        if (event.eventData.CountSmartBatch() > batch.CountSmartBatch()) return event;
        return std::exchange(pending, std::move(event));
    }
    batch.SetCountSmartBatch(static_cast<uint32_t>(total));
    for (const std::string& key : pending->smartBatchProperties) {
        batch.userData.Set(key, EventBatcher::Sum(SummedField(*pending, key), SummedField(event, key)));
    }
    return total == pending->batchSize ? std::exchange(pending, std::nullopt) : std::nullopt;
}

Pending MergePlain(Pending& pending, StandardEvent event) {
    const uint64_t limit = pending->batchSize;
    const uint64_t total = uint64_t{pending->eventData.Count()} + event.eventData.Count();
    pending->eventData.SetCount(static_cast<uint32_t>(std::min(total, limit)));
    if (total < limit) return std::nullopt;
    if (total == limit) return std::exchange(pending, std::nullopt);
    event.eventData.SetCount(static_cast<uint32_t>(total - limit));
    return std::exchange(pending, std::move(event));
}

Pending Merge(Pending& pending, StandardEvent event) {
    if (!pending) return std::exchange(pending, std::move(event));
    return event.IsSmartBatchable() ? MergeSmart(pending, std::move(event)) : MergePlain(pending, std::move(event));
}

}  // namespace

std::vector<StandardEvent> EventBatcher::Batch(std::vector<StandardEvent> events) {
    std::vector<StandardEvent> merged;
    std::map<std::string, Pending> pendingByKey;
    for (StandardEvent& event : events) {
        if (!event.IsBatchable()) {
            merged.push_back(std::move(event));
            continue;
        }
        Pending& pending = pendingByKey[ComputeBatchingKey(event)];
        if (Pending finished = Merge(pending, std::move(event))) merged.push_back(*std::move(finished));
    }
    for (auto& [key, pending] : pendingByKey) {
        if (pending) merged.push_back(*std::move(pending));
    }
    return merged;
}

std::string EventBatcher::ComputeBatchingKey(const StandardEvent& event) {
    std::string text = fmt::format("{} # ", event.eventData.type);
    for (const auto& [key, value] : event.eventData.userData) {
        const bool isCompared = std::ranges::count(ignoreParamsForComparison, key) == 0 &&
                                std::ranges::count(event.smartBatchProperties, key) == 0;
        if (isCompared) text += fmt::format("{} # {} # ", key, value.ToText());
    }
    if (event.IsSmartBatchable()) text += "sbp # ";
    for (const std::string& key : event.smartBatchProperties) text += key + " # ";
    return text;
}

Value EventBatcher::Sum(const Value& a, const Value& b) {
    const auto add = [&]<class T>(const T& first) -> Value {
        if constexpr (std::is_floating_point_v<T>) {
            return first + b.As<T>();
        } else if constexpr (std::is_integral_v<T> && sizeof(T) >= sizeof(int32_t)) {
            return static_cast<T>(static_cast<uint64_t>(first) + static_cast<uint64_t>(b.As<T>()));
        } else {
            throw std::invalid_argument(fmt::format("Sum is not supported for {}", a.TypeName()));
        }
    };
    return std::visit(add, a.Held());
}

}  // namespace ossmark::tracking
