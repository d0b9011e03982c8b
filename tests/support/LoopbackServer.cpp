/*
 * Runs an httplib server on its own thread and passes requests of five methods to one replaceable
 * handler. Each request is recorded, then waits while the server hangs, then gets its answer. One
 * mutex guards the handler, the hanging flag and the record, and one condition variable wakes both
 * held requests and tests that await a count.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

namespace ossmark {
namespace {

constexpr auto host = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, in seconds.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

HttpRequest Convert(const httplib::Request& request) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
}

}  // namespace

struct LoopbackServer::Listener {
    // Stopping comes first, since the members go next: the thread is joined, which needs the
    // listening loop to end, and only then is the server freed.
    ~Listener() { server->stop(); }

    std::unique_ptr<httplib::Server> server;
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : handler(std::move(handler)), listener(std::make_unique<Listener>()) {
    const bool plain = security == Security::Plain;
    listener->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *listener->server;
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        HttpResponse answer = Serve(Convert(request));
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.body = std::move(answer.body);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    // Each connection carries one request, so no idle connection occupies a server thread.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The default options let two servers share a port, and tests run side by side.
    server.set_socket_options([](socket_t) {});
    // Bound before the thread starts, so the port is known for the address.
    const int port = server.bind_to_any_port(host);
    if (port < 0) throw std::runtime_error("No loopback port is free");
    address = fmt::format("{}://{}:{}", plain ? "http" : "https", host, port);
    listener->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Lets hanging requests go, as the listener's thread could not be joined while they wait. The
    // listener is the last member and so is destroyed first, while the mutex and handler that
    // requests use still exist.
    Answer(503);
}

void LoopbackServer::SetHandler(Handler replacement) {
    const std::scoped_lock lock(mutex);
    handler = std::move(replacement);
    hanging = false;
    changed.notify_all();
}

void LoopbackServer::Answer(int status, std::string body, HttpHeaders headers) {
    SetHandler([answer = HttpResponse{status, {}, std::move(headers), std::move(body)}](auto&) { return answer; });
}

void LoopbackServer::Hang() {
    const std::scoped_lock lock(mutex);
    hanging = true;
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

bool LoopbackServer::AwaitRequests(size_t count) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return requests.size() >= count; });
}

HttpResponse LoopbackServer::Serve(const HttpRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // Recorded and announced before the wait, so a test can await a request that hangs.
    changed.notify_all();
    changed.wait(lock, [this] { return !hanging; });
    // A copy, called without the lock, so a handler may itself replace the handler or read the
    // requests, and slow ones do not hold up others.
    const Handler current = handler;
    lock.unlock();
    return current ? current(request) : HttpResponse{};
}

}  // namespace ossmark
