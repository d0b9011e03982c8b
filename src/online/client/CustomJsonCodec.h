#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "base/Bytes.h"
#include "base/DateTime.h"

namespace ossmark::online {

using Json = nlohmann::ordered_json;

/// The bytes as UTF-8, with U+FFFD for what is not valid in the character set.
std::string DecodeText(ByteView bytes, const std::string& charset);

/// Bodies to and from the caller's types. What cannot be read is an ApiException.
class CustomJsonCodec {
public:
    /// Names go out in camel case, and members that are null are left out.
    static std::string Serialize(const Json& value);

    /// Empty when the body holds no value. Types other than bytes, streams, dates and text are read as JSON.
    template <class T>
    static std::optional<T> Deserialize(ByteView bytes, const std::string& charset) {
        if constexpr (std::is_same_v<T, Bytes>) {
            return Bytes(bytes.begin(), bytes.end());
        } else if constexpr (std::is_same_v<T, std::istringstream>) {
            return std::istringstream(std::string(AsText(bytes)));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return ReadDate(DecodeText(bytes, charset));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return DecodeText(bytes, charset);
        } else {
            std::optional<T> result;
            ReadJson(DecodeText(bytes, charset), [&](const auto& json) { result = json.template get<T>(); });
            return result;
        }
    }

private:
    static DateTime ReadDate(std::string_view text);
    static void ReadJson(std::string_view text, const std::function<void(const Json&)>& convert);
};

}  // namespace ossmark::online
