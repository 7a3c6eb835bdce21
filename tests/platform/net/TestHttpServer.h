#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// An HTTP server on 127.0.0.1 and an ephemeral port, on its own thread, for one test; it
// turns the machine's proxy settings off for the process, so requests reach it directly.
// Replies can be set at any time. Besides them it has hostile routes:
// - /slow holds its reply for 3 s (or until the server stops);
// - /dribble sends one byte a second;
// - /endless streams without end;
// - /redirect-loop redirects to itself; /redirect-file to a file:// address.
class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Replies to GET `path` with this body, type and status.
    void Serve(const std::string& path, std::string body,
               std::string contentType = "application/xml", int status = 200);
    // Replies to GET `path` with a redirect to `location`.
    void Redirect(const std::string& path, std::string location);
    // Drops the reply of `path`; it answers 404 again.
    void Remove(const std::string& path);

    std::string Url(const std::string& path) const;
    // The base address, without a trailing slash.
    std::string BaseUrl() const;
    int Port() const { return port_; }
    // Requests answered so far, and those for `path`.
    int Hits() const { return hits_; }
    int HitsOf(const std::string& path) const;

    std::atomic<int> slowEntered{0};

private:
    struct Reply {
        std::string body;
        std::string contentType;
        int status = 200;
        std::string location;
    };

    std::unique_ptr<httplib::Server> server_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hitsByPath_;
    std::atomic<int> hits_{0};
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on: bound once by the kernel's choice, then closed.
int ClosedLocalPort();
