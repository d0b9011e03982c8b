#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tracking/core/StandardEvent.h"
#include "tracking/core/TrackingContext.h"

namespace ossmark::tracking {

/// The stored events that one upload attempt may take. What is not purged goes back to the storage at the end.
class IEventsSelection {
public:
    virtual ~IEventsSelection() = default;

    /// Bytes of stored data.
    [[nodiscard]] virtual int64_t RawSize() const = 0;

    /// Reads the next event, which counts as collected from then on.
    [[nodiscard]] virtual std::optional<StandardEvent> NextEvent() = 0;

    /// The null scope leaves it to the online environment.
    [[nodiscard]] virtual EventScope Scope() const { return {}; }

    virtual void PurgeOnlyCollected() = 0;

    /// Removes the unread events too.
    virtual void PurgeAll() = 0;
};

class IEventsProvider {
public:
    virtual ~IEventsProvider() = default;

    [[nodiscard]] virtual int64_t TotalSize() const = 0;
    [[nodiscard]] virtual std::unique_ptr<IEventsSelection> QueryEvents() = 0;

    EventScope eventScope;  ///< Of the storage that it reads.
};

class EmptyEventsSelection final : public IEventsSelection {
public:
    [[nodiscard]] int64_t RawSize() const override { return 0; }
    [[nodiscard]] std::optional<StandardEvent> NextEvent() override { return std::nullopt; }
    void PurgeOnlyCollected() override {}
    void PurgeAll() override {}
};

/// Several selections in a row. One is not touched until those before it are exhausted.
class CompositeEventsSelectionView final : public IEventsSelection {
public:
    using Views = std::vector<std::unique_ptr<IEventsSelection>>;

    CompositeEventsSelectionView(const TrackingContext& context, Views views)
        : logger(context.logger.SubLogger("CompositeEventsSelectionView")), views(std::move(views)) {}

    [[nodiscard]] int64_t RawSize() const override;
    [[nodiscard]] std::optional<StandardEvent> NextEvent() override;
    void PurgeOnlyCollected() override;
    void PurgeAll() override;

private:
    void PurgeEach(void (IEventsSelection::*purge)(), std::string_view failureMessage);

    Logger logger;
    Views views;
    size_t current = 0;
};

}  // namespace ossmark::tracking
