#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Http.h"

namespace ossmark {

/// One tagged value of an upload. A record is the map of its members, under the record's own tag.
struct WireValue {
    /// A std::out_of_range for a missing key. Number keys are their decimal text.
    [[nodiscard]] const WireValue& operator[](std::string_view key) const;

    uint8_t tag = 0;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> keys;  ///< In wire order.
    std::vector<WireValue> values;
};

struct Upload {
    WireValue info;
    WireValue payload;              ///< Every member of the package, "events" first.
    std::vector<WireValue> events;  ///< event["type"].integer, event["data"]["aul"].integer
};

/// Reads a binary upload as a server would, with none of the tracking library's code. Throws unless both digests are
/// right and every byte is accounted for.
Upload DecodeUpload(const HttpRequest& request);

/// The events of all requests to "/binary", in order.
std::vector<WireValue> UploadedEvents(const std::vector<HttpRequest>& requests);

}  // namespace ossmark
