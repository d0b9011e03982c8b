#pragma once

#include <memory>
#include <string>

#include "tracking/core/PlatformID.h"
#include "tracking/core/TrackerFormatter.h"
#include "tracking/pipeline/Options.h"

namespace ossmark::tracking {

/// The uncompressed header of a binary upload.
struct PackageInfo {
    uint32_t krid = 0;
    PlatformID platform = PlatformID::Unknown;
    std::string version;
    std::string sha1;  ///< Of the compressed package.
    std::string userAgent;
    std::string host;
    uint32_t zqotV3Revision = 0;
};

/// The self-describing format of uploads: a tag byte before every value, and records as maps with fixed keys.
class BinaryFormatter final : public TrackerFormatter {
public:
    /// The upper five bits of a tag. The lower three are the payload's size class less one.
    enum class Types {
        Unknown,
        Chksum,
        EventData,
        Byte,
        Boolean,
        Short,
        UShort,
        Int,
        UInt,
        Int64,
        Uint64,
        Long,
        ULong,
        LLong,
        ULLong,
        Float,
        Double,
        String,
        Map,
        Package,
        PackageInfo,
        EventInfo = 31,
    };

    [[nodiscard]] Bytes Serialize(const StandardEvent& event) const override;
    [[nodiscard]] Bytes Serialize(const Package& package) const override;
    [[nodiscard]] Bytes Serialize(const PackageInfo& info) const;
    [[nodiscard]] Bytes SerializeValue(const Value& value) const;

    [[nodiscard]] StandardEvent Deserialize(std::streambuf& input) const override;
    void Skip(std::streambuf& input) const override;
    void CheckReadable(const StandardEvent& event, uint64_t maxLength) const override;

    /// An event record comes back as the map of its members.
    [[nodiscard]] Value DeserializeValue(std::streambuf& input) const;
};
OSSMARK_ENUM(BinaryFormatter::Types, Unknown, Chksum, EventData, Byte, Boolean, Short, UShort, Int, UInt, Int64, Uint64,
             Long, ULong, LLong, ULLong, Float, Double, String, Map, Package, PackageInfo, EventInfo)

namespace FormattersFactory {

std::unique_ptr<TrackerFormatter> Create(SerializationFormat format);

}  // namespace FormattersFactory

}  // namespace ossmark::tracking
