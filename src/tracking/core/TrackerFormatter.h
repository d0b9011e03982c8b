#pragma once

#include <iosfwd>

#include "base/Bytes.h"
#include "tracking/core/Package.h"

namespace ossmark::tracking {

/// The bytes of stored events and of packages. Formatters keep no state.
class TrackerFormatter {
public:
    virtual ~TrackerFormatter() = default;

    [[nodiscard]] virtual Bytes Serialize(const StandardEvent& event) const = 0;
    [[nodiscard]] virtual Bytes Serialize(const Package& package) const = 0;

    /// Reads one event and nothing beyond it.
    [[nodiscard]] virtual StandardEvent Deserialize(std::streambuf& input) const = 0;

    /// Reads past one record, which Deserialize may refuse for its values, keys or shape, and nothing beyond it. It
    /// keeps none of the values. An InvalidDataException when the bytes are no record, so that its end is unknown.
    virtual void Skip(std::streambuf& input) const = 0;

    /// Throws the InvalidDataException that Deserialize would raise for the event's data, and one when the event's
    /// bytes would be more than `maxLength`. Neither writes the event.
    virtual void CheckReadable(const StandardEvent& event, uint64_t maxLength) const = 0;
};

class JsonFormatter final : public TrackerFormatter {
public:
    [[nodiscard]] Bytes Serialize(const StandardEvent& event) const override;
    [[nodiscard]] Bytes Serialize(const Package& package) const override;
    [[nodiscard]] StandardEvent Deserialize(std::streambuf& input) const override;
    void Skip(std::streambuf& input) const override;
    void CheckReadable(const StandardEvent& event, uint64_t maxLength) const override;
};

/// The InvalidDataException of CheckReadable for an event of `length` bytes.
void CheckEventLength(uint64_t length, uint64_t maxLength);

}  // namespace ossmark::tracking
