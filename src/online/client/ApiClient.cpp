/*
 * Builds HTTP requests from an operation's options, sends them and reduces the answers to a
 * summary. NewRequest fills in the path, adds query and headers, then picks one kind of body.
 * SendAsync passes the request to the configured sender and turns its failures into ApiException.
 * Summarize decodes the body and joins repeated headers. The client holds only the base URL, so
 * requests share no other state through it.
 */
#include "online/client/ApiClient.h"

#include "base/Crypto.h"
#include "base/Strings.h"
#include "base/Url.h"
#include "online/client/ClientUtils.h"

namespace ossmark::online {
namespace {

std::string ToHttpMethod(HttpMethod method) {
    // The names are looked up by the enum's numeric value, so their order has to match that of
    // HttpMethod. A value past the end throws.
    constexpr std::array names{"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"};
    if (static_cast<size_t>(method) >= names.size()) throw std::out_of_range("method");
    return names[static_cast<size_t>(method)];
}

void FillPlaceholder(std::string& path, const std::string& name, const std::string& value) {
    const std::string placeholder = "{" + name + "}";
    // Replaces every occurrence and searches from the start after each one. The loop ends only
    // because the escaped value does not contain the placeholder again.
    for (size_t at; (at = path.find(placeholder)) != std::string::npos;) {
        path.replace(at, placeholder.size(), EscapeUriData(value));
    }
}

std::string QueryOf(const RequestOptions& options) {
    std::string query;
    for (const auto& [key, values] : options.queryParameters) {
        query += query.empty() ? '?' : '&';
        // Only the first value of a key is sent, and a key without values still appears. With a
        // holding 1 and 2 and b holding nothing, the result is ?a=1&b= if a comes first.
        query += EscapeUriData(key) + "=" + (values.empty() ? "" : EscapeUriData(values.front()));
    }
    return query;
}

void SetBody(HttpRequest& request, std::string body, std::string contentType) {
    request.body = std::move(body);
    // Header parameters were copied to the request earlier, so a caller's Content-Type, in
    // whatever case, is removed to leave just the one that describes this body.
    std::erase_if(request.headers, [](const auto& header) { return ToLower(header.first) == "content-type"; });
    request.headers.emplace_back("Content-Type", std::move(contentType));
}

void SetJsonBody(HttpRequest& request, const RequestOptions& options) {
    const auto* types = options.headerParameters.TryGetValue("Content-Type");
    const auto namesJson = [](const std::string& type) { return type.find("application/json") != std::string::npos; };
    // Without a Content-Type parameter the body counts as JSON.
    const bool isJson = !types || std::ranges::any_of(*types, namesJson);
    SetBody(request, CustomJsonCodec::Serialize(*options.data),
            std::string(isJson ? "application/json" : "application/x-www-form-urlencoded") + "; charset=utf-8");
}

void SetMultipartBody(HttpRequest& request, const RequestOptions& options) {
    const std::string boundary = NewGuid();
    std::string body;
    const auto addPart = [&](const std::string& name, std::string_view content) {
        // Each part opens with the boundary line and an empty line separates its header from the
        // content. The line break after the content belongs to the next boundary, not to the data.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary,
                            EscapeUriData(name), content);
    };
    for (const auto& [name, text] : options.formParameters) addPart(name, text);
    for (const auto& [name, bytes] : options.fileParameters) addPart(name, AsText(bytes));
    // The boundary followed by two more dashes closes the body, and the header must carry the same
    // boundary for the receiver to split it.
    SetBody(request, body + "--" + boundary + "--\r\n", "multipart/form-data; boundary=" + boundary);
}

bool IsContentHeader(std::string_view name) {
    const std::string lower = ToLower(name);
    return lower.starts_with("content-") || lower == "allow" || lower == "expires" || lower == "last-modified";
}

}  // namespace

ApiClient::ApiClient(std::string basePath) : baseUrl(std::move(basePath)) {
    if (baseUrl.empty()) throw std::invalid_argument("basePath cannot be empty");
}

HttpRequest ApiClient::NewRequest(HttpMethod method, std::string path, const RequestOptions& options) const {
    // Placeholders are filled in before the query is appended, so braces in query values are never
    // taken for one.
    for (const auto& [name, value] : options.pathParameters) FillPlaceholder(path, name, value);
    HttpRequest request{ToHttpMethod(method), baseUrl + path + QueryOf(options)};
    for (const auto& [name, values] : options.headerParameters) {
        for (const std::string& value : values) request.headers.emplace_back(name, value);
    }
    // Form fields or files take precedence: if there are any, data is not sent. With neither, the
    // request has no body.
    if (!options.formParameters.empty() || !options.fileParameters.empty()) {
        SetMultipartBody(request, options);
    } else if (options.data) {
        SetJsonBody(request, options);
    }
    return request;
}

HttpResponse ApiClient::SendAsync(const HttpRequest& request, IReadableConfiguration& configuration,
                                  const Cancellation& cancellation) {
    try {
        return configuration.requestSender->SendAsync(request, HttpCompletion::ContentRead, cancellation);
    } catch (const std::exception& failure) {
        // After a stop request the exception passes through unchanged, so callers can tell a
        // cancelled call from a failed one. Any other failure is nested in an ApiException that
        // carries noUsableAnswer in place of a status.
        if (cancellation.stop_requested()) throw;
        std::throw_with_nested(ApiException(ApiException::noUsableAnswer, failure.what()));
    }
}

IApiResponse ApiClient::Summarize(const HttpResponse& response) {
    IApiResponse summary{.statusCode = response.status,
                         .errorText = response.reason,
                         .rawContent = DecodeText(AsBytes(response.body), CharsetOf(response))};
    // Values are first grouped by header name, so that a header sent several times ends up as one
    // joined entry in the summary. Headers about the content are left out.
    Multimap<std::string, std::string> headers;
    for (const auto& [name, value] : response.headers) {
        if (!IsContentHeader(name)) headers.Add(name, value);
    }
    for (const auto& [name, values] : headers) summary.headers.Add(name, ClientUtils::ParameterToString(values));
    return summary;
}

// Reads the charset from the Content-Type header, in lower case and without quotes: text/html;
// Charset="ISO-8859-1" gives iso-8859-1. A missing header, or a charset with nothing after the
// equals sign, leads to utf-8.
std::string ApiClient::CharsetOf(const HttpResponse& response) {
    constexpr std::string_view key = "charset=";
    const std::string contentType = ToLower(FindHeader(response.headers, "Content-Type").value_or(""));
    for (const std::string_view piece : Split(contentType, ';')) {
        if (!Trim(piece).starts_with(key)) continue;
        std::string charset(Trim(piece).substr(key.size()));
        std::erase(charset, '"');
        if (!charset.empty()) return charset;
    }
    return "utf-8";
}

// Checks only that the parameter is present, so an empty string passes. The returned reference
// points into the caller's optional and is valid only as long as that is. The 400 is raised
// locally, before anything is sent.
const std::string& Required(const std::optional<std::string>& parameter, std::string_view name,
                            std::string_view request) {
    if (!parameter) throw ApiException(400, fmt::format("Missing required parameter '{}' for {}", name, request));
    return *parameter;
}

}  // namespace ossmark::online
