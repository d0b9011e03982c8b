#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ossmark {

/// An absolute http or https address. No other kind can be made.
class Url {
public:
    static std::optional<Url> Parse(std::string_view text);

    /// Where a reference such as "/binary" or a Location header leads from here, by RFC 3986.
    [[nodiscard]] std::optional<Url> Resolve(std::string_view reference) const;

    [[nodiscard]] const std::string& Text() const { return text; }
    [[nodiscard]] const std::string& Host() const { return host; }
    [[nodiscard]] bool IsSecure() const { return text.starts_with("https:"); }
    [[nodiscard]] bool IsLoopback() const;

    /// False when going on to `next` would step down from https to http.
    [[nodiscard]] bool MayLeadTo(const Url& next) const { return next.IsSecure() || !IsSecure(); }

private:
    Url(std::string text, std::string host) : text(std::move(text)), host(std::move(host)) {}
    static std::optional<Url> Make(std::string_view base, std::string_view reference);

    std::string text;
    std::string host;
};

/// Percent-encodes every byte outside the unreserved set of RFC 3986.
std::string EscapeUriData(std::string_view text);

}  // namespace ossmark
