#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Http.h"

namespace ossmark {

/// A real HTTP server on a free loopback port. The `url` of a request that it received is the raw path and query.
class LoopbackServer {
public:
    /// Runs on the server's threads.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    enum class Security { Plain, SelfSigned };

    /// Without a handler every answer is an empty 200.
    explicit LoopbackServer(Handler handler = {}, Security security = Security::Plain);
    ~LoopbackServer();

    /// An address at which every connection is refused.
    static std::string DeadAddress() { return "http://127.0.0.1:1"; }

    /// "http://127.0.0.1:port"
    [[nodiscard]] const std::string& Address() const { return address; }

    void SetHandler(Handler replacement);
    void Answer(int status, std::string body = {}, HttpHeaders headers = {});

    /// From now on requests get no answer, until a handler or an answer is set or the server ends.
    void Hang();

    [[nodiscard]] std::vector<HttpRequest> Requests() const;

    /// Blocks until `count` requests have arrived in all. False when they have not within ten real seconds.
    [[nodiscard]] bool AwaitRequests(size_t count) const;

private:
    struct Listener;

    HttpResponse Serve(const HttpRequest& request);

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Handler handler;
    bool hanging = false;
    std::vector<HttpRequest> requests;
    std::string address;
    std::unique_ptr<Listener> listener;
};

}  // namespace ossmark
