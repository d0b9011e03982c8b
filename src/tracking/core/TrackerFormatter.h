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

    /// Throws the InvalidDataException that Deserialize would raise for the event's data; otherwise the length of the
    /// event's bytes, without a copy of them.
    virtual uint64_t CheckReadable(const StandardEvent& event) const = 0;
};

class JsonFormatter final : public TrackerFormatter {
public:
    [[nodiscard]] Bytes Serialize(const StandardEvent& event) const override;
    [[nodiscard]] Bytes Serialize(const Package& package) const override;
    [[nodiscard]] StandardEvent Deserialize(std::streambuf& input) const override;
    uint64_t CheckReadable(const StandardEvent& event) const override;
};

}  // namespace ossmark::tracking
