/*
 * Runs a small HTTP server inside the test process, so that requests can be tested without an
 * outside network. The constructor sets the environment, registers the routes, binds a port and
 * starts the listening thread; the destructor raises the stop flag, stops the server and joins the
 * thread. Handlers run on the server's threads while tests change the replies. The two maps are
 * therefore guarded by mutex_, and the counters and the stop flag are atomics.
 */
#include "TestHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// Sleeps up to `duration`, returning early once `stopping` is set.
void Nap(const std::atomic<bool>& stopping, std::chrono::milliseconds duration) {
    // The wait is cut into slices of 5 ms, so a stop is noticed within about one slice instead of
    // after the whole duration.
    const auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
}

}  // namespace

TestHttpServer::TestHttpServer() : server_(std::make_unique<httplib::Server>()) {
    // Requests of the test go to 127.0.0.1 only, never through a proxy of the machine.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        unsetenv(name);
    }
    // Clients differ in which spelling they read, so both are set. The star exempts every host,
    // and the last argument overwrites a value that is already there.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
    // One request per connection, so no worker sits in a keep-alive wait at shutdown.
    server_->set_keep_alive_max_count(1);
    server_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
        // The atomic lets Hits() read the total without the lock, while the map of paths needs the
        // mutex.
        ++hits_;
        std::lock_guard lock(mutex_);
        ++hitsByPath_[request.path];
    });
    server_->Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
        // Counted on entry, before the nap, whereas the logger counts a request once it is
        // answered. A test can thus wait until its request is being held.
        ++slowEntered;
        Nap(stopping_, 3s);
        response.set_content("late", "text/plain");
    });
    server_->Get("/dribble", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/xml",
                                              [this](std::size_t offset, httplib::DataSink& sink) {
                                                  // The offset is the number of bytes sent so far.
                                                  // Each call sends one after a nap of a second, so
                                                  // the body ends after 60 bytes, about a minute.
                                                  if (stopping_ || offset >= 60) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  Nap(stopping_, 1s);
                                                  return sink.write("<", 1);
                                              });
    });
    server_->Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/xml",
                                              [this](std::size_t, httplib::DataSink& sink) {
                                                  if (stopping_) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string chunk(64 * 1024, 'x');
                                                  // The write reports false once the client has hung
                                                  // up, and returning that ends the stream. Otherwise
                                                  // it goes on until stopping_ is set.
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
    });
    server_->Get("/redirect-loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/redirect-loop");
    });
    server_->Get("/redirect-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/hostname");
    });
    // The catch-all pattern has to be registered last, because httplib tries handlers in order and
    // it would otherwise take /slow and the other fixed routes. For the same reason Serve cannot
    // replace a fixed route.
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The lock is held until the reply is copied into the response, since reply refers into
        // the map and Serve or Remove may change that entry meanwhile.
        std::lock_guard lock(mutex_);
        const auto found = replies_.find(request.path);
        if (found == replies_.end()) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
            return;
        }
        const Reply& reply = found->second;
        // A non-empty location marks a redirect; the stored status, body and type are then not
        // used.
        if (!reply.location.empty()) {
            response.set_redirect(reply.location);
            return;
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
    // Binding on this thread makes the port known before the constructor returns, so Url works at
    // once.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the server runs, so wait for that before any test can end.
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
}

TestHttpServer::~TestHttpServer() {
    // The flag has to be raised before the join. Otherwise a napping handler would hold up the
    // join for seconds, and /endless for as long as its client keeps reading.
    stopping_ = true;
    server_->stop();
    thread_.join();
}

void TestHttpServer::Serve(const std::string& path, std::string body, std::string contentType,
                           int status) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the path. The empty location makes the handler send the body.
    replies_[path] = Reply{std::move(body), std::move(contentType), status, {}};
}

void TestHttpServer::Redirect(const std::string& path, std::string location) {
    std::lock_guard lock(mutex_);
    replies_[path] = Reply{{}, {}, 302, std::move(location)};
}

void TestHttpServer::Remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    replies_.erase(path);
}

// The path needs its leading slash, because the base address ends with the port number.
std::string TestHttpServer::Url(const std::string& path) const {
    return BaseUrl() + path;
}

std::string TestHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

int TestHttpServer::HitsOf(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = hitsByPath_.find(path);
    // A path without hits reads as 0 and is not added to the map.
    return found == hitsByPath_.end() ? 0 : found->second;
}

int ClosedLocalPort() {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port. bind does not write the choice back, so getsockname
    // reads it. The port is free again after close, so it should be used soon.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketId);
    return ntohs(address.sin_port);
}
