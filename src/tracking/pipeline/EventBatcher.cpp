#include "tracking/pipeline/EventBatcher.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ossmark::tracking {
namespace {

constexpr std::string_view ignoreParamsForComparison[] = {"gt", "ses_t", "count", "count_sb"};

template <class T>
constexpr bool isSummable = std::is_floating_point_v<T> || (std::is_integral_v<T> && sizeof(T) >= sizeof(int32_t));

/// A sum that is no finite number is refused as well: nothing could be added to it afterwards.
template <class T>
T Add(T first, T second) {
    T sum{};
    bool fits = true;
    if constexpr (std::is_floating_point_v<T>) {
        sum = first + second;
        fits = std::isfinite(sum);
    } else {
        fits = !__builtin_add_overflow(first, second, &sum);
    }
    if (!fits) throw std::overflow_error(fmt::format("The sum of {} and {} does not fit its type", first, second));
    return sum;
}

/// Whether a sum can start from the value.
bool IsSummable(const Value* value) {
    const auto isSummableValue = []<class T>(const T& held) {
        if constexpr (std::is_floating_point_v<T>) return std::isfinite(held);
        return isSummable<T>;
    };
    return value && std::visit(isSummableValue, value->Held());
}

/// Of two summed values that cannot be added, the pending event's is to blame when it could never be added to, or when
/// both are numbers and its own is the larger, as with counts.
bool IsPendingToBlame(const Value* pending, const Value* arriving) {
    if (!IsSummable(pending)) return true;
    return IsSummable(arriving) && std::abs(pending->As<double>()) >= std::abs(arriving->As<double>());
}

const Value& SummedField(const Value* value, const std::string& key) {
    if (!value) throw std::out_of_range("Smart batch property " + key + " is missing");
    return *value;
}

/// The batch that is filling up under one key.
using Pending = std::optional<StandardEvent>;

/// Sends one of the two unmerged, and when that is the pending one, the arriving one takes its place.
Pending SendUnmerged(Pending& pending, StandardEvent event, bool isPendingToBlame, const std::exception& failure,
                     const Logger& logger) {
    Pending unmerged = isPendingToBlame ? std::exchange(pending, std::move(event)) : std::move(event);
    logger.Error(failure, fmt::format("Event sent unmerged, as its summed fields cannot be added to an alike event's "
                                      "(type={}, uuid={})",
                                      unmerged->eventData.type, unmerged->eventData.uuid));
    return unmerged;
}

// The two merges return the event that is finished, if there is one.

Pending MergeSmart(Pending& pending, StandardEvent event, const Logger& logger) {
    EventData& batch = pending->eventData;
    const uint64_t total = uint64_t{batch.CountSmartBatch()} + event.eventData.CountSmartBatch();
    if (total > pending->batchSize) {
        if (event.eventData.CountSmartBatch() > batch.CountSmartBatch()) return event;
        return std::exchange(pending, std::move(event));
    }
    std::vector<Value> sums;
    for (const std::string& key : pending->smartBatchProperties) {
        const Value* own = batch.userData.Find(key);
        const Value* added = event.eventData.userData.Find(key);
        try {
            sums.push_back(EventBatcher::Sum(SummedField(own, key), SummedField(added, key)));
        } catch (const std::exception& failure) {
            return SendUnmerged(pending, std::move(event), IsPendingToBlame(own, added), failure, logger);
        }
    }
    batch.SetCountSmartBatch(static_cast<uint32_t>(total));
    for (size_t i = 0; i < sums.size(); ++i) batch.userData.Set(pending->smartBatchProperties[i], std::move(sums[i]));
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

Pending Merge(Pending& pending, StandardEvent event, const Logger& logger) {
    if (!pending) return std::exchange(pending, std::move(event));
    if (event.IsSmartBatchable()) return MergeSmart(pending, std::move(event), logger);
    return MergePlain(pending, std::move(event));
}

}  // namespace

std::vector<StandardEvent> EventBatcher::Batch(std::vector<StandardEvent> events, const Logger& logger) {
    std::vector<StandardEvent> merged;
    std::map<std::string, Pending> pendingByKey;
    for (StandardEvent& event : events) {
        if (!event.IsBatchable()) {
            merged.push_back(std::move(event));
            continue;
        }
        Pending& pending = pendingByKey[ComputeBatchingKey(event)];
        if (Pending finished = Merge(pending, std::move(event), logger)) merged.push_back(*std::move(finished));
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
        if constexpr (isSummable<T>) {
            return Add(first, b.As<T>());
        } else {
            throw std::invalid_argument(fmt::format("Sum is not supported for {}", a.TypeName()));
        }
    };
    return std::visit(add, a.Held());
}

}  // namespace ossmark::tracking
