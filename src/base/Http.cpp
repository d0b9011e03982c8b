/*
 * Sends one HTTP request through libcurl and blocks until its answer is in. A Transfer sets up an
 * easy handle when it is built, and Run drives it through a multi handle, whose wait another
 * thread can wake to cancel. The callbacks fill the response and may stop the transfer themselves;
 * the flags they leave tell Run whether that stop was a success or an oversized answer.
 */
#include "base/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "base/Strings.h"
#include "base/Url.h"

namespace ossmark {
namespace {

constexpr size_t maxHeadersSize = 64 << 10;

void InitializeCurl() {
    // Runs once, even when threads race here; the result is kept, so a failure is thrown on every
    // later call too.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));
}

/// One request and its answer.
class Transfer {
public:
    // libcurl keeps pointers to this object and to the request's body, so the Transfer must not
    // move and the request must outlive it.
    Transfer(const HttpRequest& request, const HttpOptions& options) : options(options) {
        if (!multi || !easy) throw HttpError("The request could not be started");
        SetAddress(request.url);
        SetMethod(request);
        SetHeaders(request.headers);
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Else a cancellation waits for a name look-up to end.
        // Otherwise a proxy's reply to CONNECT would reach TakeHeader as if it were the answer.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle has to leave the multi handle before the members clean up either.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    HttpResponse Run(const Cancellation& cancellation) {
        const CURLcode result = Perform(cancellation);
        // A callback that stops the transfer makes libcurl report an error, so an early answer
        // must be recognized before the result is judged.
        if (result == CURLE_OK || answeredEarly) return std::move(response);
        if (oversized) throw HttpError("The answer is too large");
        const char* message = errorText[0] ? errorText : curl_easy_strerror(result);
        if (result == CURLE_OPERATION_TIMEDOUT) throw HttpTimeout(message);
        throw HttpError(message);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetAddress(const std::string& text) {
        const std::optional<Url> url = Url::Parse(text);
        if (!url) throw HttpError("The address is no absolute http or https address");
        Set(CURLOPT_URL, url->Text().c_str());
        // "*" bypasses the proxy for every host, so a proxy from the environment is not asked for
        // a loopback address.
        if (url->IsLoopback()) Set(CURLOPT_NOPROXY, "*");
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == "HEAD") {
            // Without this libcurl would wait for a body that an answer to HEAD does not have.
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET" || !request.body.empty()) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the data.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        // Changes only the method's name: a PUT is set up as a POST above and renamed here.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const HttpHeaders& headers) {
        // To libcurl "Name;" is a header with an empty value, and "Name:" drops a header of its own.
        for (const auto& [name, value] : headers) AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        // libcurl would add these by itself, so each one that the caller did not give is dropped.
        for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
            if (!FindHeader(headers, name)) AddHeaderLine(name + ":");
        }
        Set(CURLOPT_HTTPHEADER, headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        if (line.find_first_of("\r\n") != std::string::npos) throw HttpError("A header holds a line break");
        // The list is released first because append returns the head of the same list, which reset
        // would otherwise free.
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    CURLcode Perform(const Cancellation& cancellation) {
        // A wake-up that comes between the check for cancellation and the poll is not lost: the
        // next poll returns at once.
        const std::stop_callback wake(cancellation, [this] { curl_multi_wakeup(multi.get()); });
        for (int count = 0;;) {
            ThrowIfCanceled(cancellation);
            const CURLMcode result = curl_multi_perform(multi.get(), &count);
            if (result != CURLM_OK) throw HttpError(curl_multi_strerror(result));
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
    }

    /// `take` returns false to end the transfer.
    template <bool (Transfer::*take)(std::string_view)>
    static size_t Receive(char* data, size_t, size_t size, void* self) {
        // libcurl takes a count other than `size` as an order to abort.
        return (static_cast<Transfer*>(self)->*take)({data, size}) ? size : 0;
    }

    bool TakeHeader(std::string_view line) {
        // Counts over the whole transfer, interim answers included.
        headersSize += line.size();
        oversized = headersSize > maxHeadersSize;
        line = Trim(line);
        if (line.starts_with("HTTP/")) {
            TakeStatusLine(line);
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        } else if (line.empty() && response.status >= 200) {
            answeredEarly = options.completion == HttpCompletion::HeadersRead;
        }
        return !oversized && !answeredEarly;
    }

    void TakeStatusLine(std::string_view line) {
        const std::string_view rest = Trim(line.substr(std::min(line.find(' '), line.size())));
        const std::string_view code = rest.substr(0, 3);
        // "HTTP/1.1 404 Not Found" gives 404 and "Not Found". Replacing the whole response also
        // discards the headers of an interim answer.
        response = {.status = ParseNumber<int>(code).value_or(0),
                    .reason = std::string(Trim(rest.substr(code.size())))};
    }

    bool TakeBody(std::string_view piece) {
        // Checked before appending, so the body never grows past the limit; one of exactly that
        // size passes.
        oversized = response.body.size() + piece.size() > options.maxBodySize;
        if (!oversized) response.body += piece;
        return !oversized;
    }

    const HttpOptions options;
    HttpResponse response;
    size_t headersSize = 0;
    bool oversized = false;
    bool answeredEarly = false;
    char errorText[CURL_ERROR_SIZE]{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == wanted) return value;
    }
    return std::nullopt;
}

HttpResponse SendHttp(const HttpRequest& request, const Cancellation& cancellation, const HttpOptions& options) {
    InitializeCurl();
    return Transfer(request, options).Run(cancellation);
}

}  // namespace ossmark
