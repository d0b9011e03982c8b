#include "online/client/CustomJsonCodec.h"

#include <iconv.h>
#include <nlohmann/json.hpp>

#include "base/JsonShape.h"
#include "base/Strings.h"
#include "online/client/ApiResponse.h"

namespace ossmark::online {
namespace {

/// Copying a value recurses, so a server must not choose the depth; and an object's members are found by a search.
/// With these, an answer of the largest body is read in a fraction of a second.
constexpr JsonBounds answerBounds{.maxDepth = 64, .maxMembers = 1024};

Json ForTheWire(const Json& value) {
    if (!value.is_structured()) return value;
    Json result(value.type());
    for (const auto& [name, member] : value.items()) {
        if (value.is_array()) {
            result.push_back(ForTheWire(member));
        } else if (!member.is_null()) {
            std::string key = name;
            result[key.replace(0, 1, ToLower(name.substr(0, 1)))] = ForTheWire(member);
        }
    }
    return result;
}

}  // namespace

std::string DecodeText(ByteView bytes, const std::string& charset) {
    const iconv_t opened = iconv_open("UTF-8", charset.c_str());
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        throw ApiException(ApiException::noUsableAnswer, "The answer's character set is unknown: " + charset);
    }
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);
    std::string text;
    char* input = const_cast<char*>(AsText(bytes).data());
    for (size_t left = bytes.size(); left > 0;) {
        char piece[1024];
        char* output = piece;
        size_t room = sizeof piece;
        const bool invalid = iconv(opened, &input, &left, &output, &room) == size_t(-1) && errno != E2BIG;
        text.append(piece, output);
        if (invalid && left > 0) {
            text += "\uFFFD";
            ++input;
            --left;
        }
    }
    return text;
}

std::string CustomJsonCodec::Serialize(const Json& value) {
    return ForTheWire(value).dump();
}

DateTime CustomJsonCodec::ReadDate(std::string_view text) {
    if (const std::optional<DateTime> date = ParseIsoText(Trim(text))) return *date;
    throw ApiException(ApiException::noUsableAnswer, "The answer is no date and time");
}

void CustomJsonCodec::ReadJson(std::string_view text, const std::function<void(const Json&)>& convert) {
    if (Trim(text).empty()) return;
    try {
        CheckJsonShape(text, answerBounds);
        const Json json = Json::parse(text);
        if (!json.is_null()) convert(json);
    } catch (const std::exception& failure) {
        std::throw_with_nested(ApiException(ApiException::noUsableAnswer, failure.what()));
    }
}

}  // namespace ossmark::online
