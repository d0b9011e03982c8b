#include "online/client/RequestSender.h"

#include "base/Url.h"

namespace ossmark::online {
namespace {

constexpr int found = 302;

Url RedirectTarget(const HttpRequest& request, const HttpResponse& response) {
    const std::optional<Url> source = Url::Parse(request.url);
    const std::optional<std::string> location = FindHeader(response.headers, "Location");
    const std::optional<Url> target = source && location ? source->Resolve(*location) : std::nullopt;
    if (!target) throw HttpError("The redirect names no http or https address");
    if (!source->MayLeadTo(*target)) throw HttpError("The redirect leads from https to http");
    return *target;
}

}  // namespace

const std::shared_ptr<IRequestSender>& DefaultRequestSender::Instance() {
    static const std::shared_ptr<IRequestSender> instance =
        std::make_shared<RedirectInterceptor>(std::make_shared<DefaultRequestSender>());
    return instance;
}

HttpResponse DefaultRequestSender::SendAsync(const HttpRequest& request, HttpCompletion completion,
                                             const Cancellation& cancellation) {
    return SendHttp(request, cancellation, {.completion = completion});
}

HttpResponse RedirectInterceptor::SendAsync(const HttpRequest& request, HttpCompletion completion,
                                            const Cancellation& cancellation) {
    HttpResponse response = next->SendAsync(request, completion, cancellation);
    if (response.status != found) return response;
    HttpRequest redirected = request;
    redirected.url = RedirectTarget(request, response).Text();
    return next->SendAsync(redirected, completion, cancellation);
}

}  // namespace ossmark::online
