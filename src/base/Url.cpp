/*
 * Builds Url values with libcurl's URL parser: Parse and Resolve both go through Make, which lets
 * out http and https alone. The host is kept in lower case, and IsLoopback relies on that when it
 * compares names. EscapeUriData stands apart and works byte by byte.
 */
#include "base/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "base/Strings.h"

namespace ossmark {
namespace {

bool Set(CURLU* url, std::string_view text) {
    // curl takes a C string, so text with a NUL inside would be cut short there and could pass as
    // another URL.
    return text.find('\0') == std::string_view::npos &&
           curl_url_set(url, CURLUPART_URL, std::string(text).c_str(), 0) == CURLUE_OK;
}

std::string Get(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // curl allocates the part, so curl_free must release it. A part that is absent stays null and
    // becomes an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    return Make(text, {});
}

std::optional<Url> Url::Resolve(std::string_view reference) const {
    return Make(text, reference);
}

std::optional<Url> Url::Make(std::string_view base, std::string_view reference) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Setting a URL on a handle that already holds one makes curl resolve it against the first.
    if (!Set(url.get(), base) || (!reference.empty() && !Set(url.get(), reference))) return std::nullopt;
    const std::string scheme = Get(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Url(Get(url.get(), CURLUPART_URL), ToLower(Get(url.get(), CURLUPART_HOST)));
}

bool Url::IsLoopback() const {
    in_addr address{};
    // The top byte decides, so the whole 127 block counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string EscapeUriData(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" in UTF-8
        // becomes "%C3%A9".
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return escaped;
}

}  // namespace ossmark
