/*
 * Runs an httplib server on a thread of its own and answers from a table that the test can change
 * while the server is up. The constructor makes the server, binds a free port and returns once it
 * is running. Requests then go through State::answer, which records them, waits while their path
 * is held, and looks up the reply. The test's thread and the server's share the replies, the held
 * paths and the recorded requests under one mutex. The destructor lets waiting requests go before
 * it stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/TempFolder.h"

namespace testing_support {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr long secondsPerDay = 86400;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Subject and issuer are the same name and the key signs its own certificate, so a client that has
// it in its CA file needs no other authority.
Owned<X509> selfSignedCertificate(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago to a day ahead, so it already holds at the first handshake.
    X509_gmtime_adj(X509_getm_notBefore(x509), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), secondsPerDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_set_pubkey(x509, key);
    // A client that connects to an address looks for it among these IP entries, not only in the
    // common name.
    const Owned<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    // Adds a copy, so `address` still frees its own.
    X509_add_ext(x509, address.get(), -1);
    // The signature covers every field set above, so it comes last.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::unique_ptr<httplib::Server> secureServer(const std::string& caFile) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = selfSignedCertificate(key.get());
    // Freeing the BIO on return closes the file, which completes the PEM before the caller goes
    // on.
    const Owned<BIO> file(BIO_new_file(caFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// "/a?b=1" gives "/a"; without a "?", find answers npos and the whole target is kept.
std::string pathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response);

    Scheme scheme = Scheme::https;
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    // Guards the members below it; those above are set up by the constructor.
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Reply> replies;
    std::set<std::string> held;
    bool closing = false;
    std::vector<Request> requests;
};

void LoopbackServer::State::answer(const httplib::Request& request, httplib::Response& response) {
    // Of a header sent twice under the same spelling, the map keeps the first value.
    std::map<std::string, std::string> headers(request.headers.begin(), request.headers.end());
    // The library's own notes, which no client sent.
    for (const char* name : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) headers.erase(name);

    const std::string path = pathOf(request.target);
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see that a held request has arrived.
    requests.push_back({request.method, request.target, headers, request.body});
    // The mutex is free during the wait, so other requests and the test can go on. Without
    // `closing`, a path still held would keep this call here and the server could not end.
    released.wait(lock, [&] { return closing || !held.contains(path); });

    // Looked up after the wait, so a reply that is set while the path is held still counts.
    const Reply reply = replies.contains(path) ? replies.at(path) : Reply{.status = 404};
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    if (!reply.location.empty()) response.set_header("Location", reply.location);
}

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);

    state_->scheme = scheme;
    // The server has SIGPIPE ignored, but a JVM that is running does that itself and wants its handler kept.
    struct sigaction before {};
    // Read before the server is made, as making it changes the handler.
    sigaction(SIGPIPE, nullptr, &before);
    state_->server = scheme == Scheme::https ? secureServer(caFile()) : std::make_unique<httplib::Server>();
    // A default handler is not put back: it would end the process when a client hangs up during a
    // write.
    if (before.sa_handler != SIG_DFL) sigaction(SIGPIPE, &before, nullptr);
    httplib::Server& server = *state_->server;
    const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
    server.Get(".*", answer).Post(".*", answer);
    // A connection that is kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(30);

    // Binding before the thread starts lets the port be known here, and a failure be thrown to the
    // caller.
    state_->port = server.bind_to_any_port(loopback);
    if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that is not yet running would do nothing.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a request between its check and its sleep cannot miss the
        // notification.
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
    }
    state_->released.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::host() const {
    return std::string(loopback) + ":" + std::to_string(state_->port);
}

std::string LoopbackServer::url(const std::string& target) const {
    return (state_->scheme == Scheme::https ? "https://" : "http://") + host() + target;
}

std::string LoopbackServer::caFile() const {
    // Written only when the scheme is https.
    return state_->folder.path() / "ca.pem";
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    serve(path, {.status = 302, .location = location});
}

void LoopbackServer::hold(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->held.insert(path);
}

void LoopbackServer::release(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->held.erase(path);
    // Waiters for different paths share one condition, so all are woken and each checks its own.
    state_->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    // A copy, which the caller can read while further requests arrive.
    return state_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requestsFor(const std::string& path) const {
    auto found = requests();
    std::erase_if(found, [&](const Request& request) { return pathOf(request.target) != path; });
    return found;
}

}  // namespace testing_support
