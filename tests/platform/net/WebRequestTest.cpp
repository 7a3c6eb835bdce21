#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/OfflineMode.h"

namespace br {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t BigBodyBytes = 64 * 1024;

// An HTTP server on 127.0.0.1 and an ephemeral port, run on its own thread for one test.
class LocalServer {
public:
    LocalServer() {
        // One request per connection, so no worker sits in a keep-alive wait at shutdown.
        server_.set_keep_alive_max_count(1);
        server_.set_logger([this](const httplib::Request&, const httplib::Response&) { ++hits; });
        server_.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello, bus", "text/plain");
        });
        server_.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
            std::string bytes;
            for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
            response.set_content(bytes, "application/octet-stream");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            ++slowEntered;
            const auto giveUp = std::chrono::steady_clock::now() + 3s;
            while (!stopping_ && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(5ms);
            }
            response.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(BigBodyBytes, 'x'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain",
                [sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    if (sent >= BigBodyBytes) {
                        sink.done();
                        return true;
                    }
                    const std::string chunk(4096, 'y');
                    sent += chunk.size();
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/text");
        });
        server_.Get("/redirect-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        server_.Get("/redirect-loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/redirect-loop");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the server runs, so wait for that before any test can end.
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~LocalServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }

    std::atomic<int> hits{0};
    std::atomic<int> slowEntered{0};

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 that nobody listens on: bound once by the kernel's choice, then closed.
int ClosedPort() {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketId);
    return ntohs(address.sin_port);
}

// Drives the main loop the way the engine does, one PollAll per frame.
void PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3s) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(1ms);
    }
}

void PollUntilDone(const WebRequest& request) {
    PollUntil([&] { return request.IsDone(); });
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

class WebRequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tests talk to 127.0.0.1 only, never through a proxy of the machine.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
        setenv("no_proxy", "*", 1);
        setenv("NO_PROXY", "*", 1);
    }

    void TearDown() override {
        OfflineMode::Set(false);
        EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    }

    LocalServer server;
};

TEST_F(WebRequestTest, FetchesTextAndReportsOnceOnTheMainThread) {
    WebRequest request(server.Url("/text"));
    int completions = 0;
    std::thread::id completedOn;
    request.SetCompletion([&](WebRequest& done) {
        ++completions;
        completedOn = std::this_thread::get_id();
        EXPECT_EQ(&done, &request);
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FALSE(request.IsStarted());
    request.Start();
    EXPECT_TRUE(request.IsStarted());
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(WebRequest::InFlightCount(), 1u);

    PollUntilDone(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.StatusCode(), 200);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "hello, bus");
    EXPECT_EQ(request.Bytes().size(), 10u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());

    request.Start();  // a finished request does not run again
    for (int frame = 0; frame < 5; ++frame) WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server.hits, 1);
}

TEST_F(WebRequestTest, FetchesBinaryBytesUnchanged) {
    WebRequest request(server.Url("/bytes"));
    request.Start();
    PollUntilDone(request);
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    const std::span<const std::uint8_t> bytes = request.Bytes();
    ASSERT_EQ(bytes.size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(bytes[i], i);
}

TEST_F(WebRequestTest, FollowsRedirectsWithinHttp) {
    WebRequest request(server.Url("/redirect"));
    request.Start();
    PollUntilDone(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "hello, bus");
}

TEST_F(WebRequestTest, FailuresCarryAMessage) {
    struct Case {
        const char* path;
        std::chrono::milliseconds timeout;
        std::size_t maxBytes;
        long status;
        const char* errorFragment;
        const char* body;
    };
    const Case cases[] = {
        {"/missing", 2s, 1024, 404, "HTTP 404 from http://127.0.0.1", "no such page"},
        {"/slow", 100ms, 1024, 0, "timed out after 100 ms", ""},
        {"/big", 2s, 1024, 200, "larger than 1024 bytes", ""},
        {"/big-chunked", 2s, 1024, 200, "larger than 1024 bytes", ""},
        {"/redirect-file", 2s, 1024, 302, "failed", ""},
        {"/redirect-loop", 2s, 1024, 302, "failed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebRequest request(server.Url(c.path));
        request.SetTimeout(c.timeout);
        request.SetMaxResponseBytes(c.maxBytes);
        bool completed = false;
        request.SetCompletion([&](WebRequest&) { completed = true; });
        request.Start();
        PollUntilDone(request);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(request.StatusCode(), c.status);
        EXPECT_NE(request.Error().find(c.errorFragment), std::string::npos) << request.Error();
        EXPECT_EQ(request.Text(), c.body);
    }
}

TEST_F(WebRequestTest, RefusedConnectionFails) {
    WebRequest request("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text");
    request.SetTimeout(1s);
    request.Start();
    PollUntilDone(request);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.StatusCode(), 0);
    EXPECT_NE(request.Error().find("failed"), std::string::npos) << request.Error();
}

TEST_F(WebRequestTest, RefusesUrlsThatAreNotHttpWithoutTouchingTheNetwork) {
    const std::string port = std::to_string(server.Port());
    const std::string urls[] = {
        "ftp://127.0.0.1:" + port + "/text",
        "file:///etc/hostname",
        "gopher://127.0.0.1:" + port + "/",
        "127.0.0.1:" + port + "/text",
        "",
        "http://",
        "http://127.0.0.1:" + port + "/te xt",
        std::string("http://127.0.0.1:") + port + std::string("/text\0evil", 10),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        WebRequest request(url);
        int completions = 0;
        request.SetCompletion([&](WebRequest&) { ++completions; });
        request.Start();
        EXPECT_TRUE(request.IsDone());
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(WebRequest::InFlightCount(), 0u);
        EXPECT_NE(request.Error().find("refused URL"), std::string::npos) << request.Error();
        EXPECT_EQ(completions, 0);  // completions only ever come from PollAll
        WebRequest::PollAll();
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(server.hits, 0);
}

TEST_F(WebRequestTest, OfflineModeFailsEveryNewRequestAtOnce) {
    OfflineMode::Set(true);
    WebRequest request(server.Url("/text"));
    request.Start();
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.Error().find("offline"), std::string::npos) << request.Error();
    for (int frame = 0; frame < 5; ++frame) WebRequest::PollAll();

    OfflineMode::Set(false);
    WebRequest later(server.Url("/text"));
    later.Start();
    PollUntilDone(later);
    EXPECT_TRUE(later.Succeeded()) << later.Error();
    EXPECT_EQ(server.hits, 1);
}

TEST_F(WebRequestTest, CancelAndDestroyWhileInFlight) {
    WebRequest cancelled(server.Url("/slow"));
    bool completed = false;
    cancelled.SetCompletion([&](WebRequest&) { completed = true; });
    auto destroyed = std::make_unique<WebRequest>(server.Url("/slow"));
    destroyed->SetCompletion([&](WebRequest&) { completed = true; });
    cancelled.Start();
    destroyed->Start();
    PollUntil([&] { return server.slowEntered == 2; });
    ASSERT_EQ(server.slowEntered, 2);
    EXPECT_EQ(WebRequest::InFlightCount(), 2u);

    cancelled.Cancel();
    destroyed.reset();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(cancelled.Succeeded());
    EXPECT_EQ(cancelled.Error(), "cancelled");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    for (int frame = 0; frame < 10; ++frame) WebRequest::PollAll();
    EXPECT_FALSE(completed);
}

TEST_F(WebRequestTest, CompletionMayDestroyItsOwnAndOtherRequests) {
    auto first = std::make_unique<WebRequest>(server.Url("/nowhere:1"));
    auto second = std::make_unique<WebRequest>(server.Url("/nowhere:2"));
    int completions = 0;
    // Offline, both fail at once and are delivered in the same PollAll; whichever
    // runs first destroys both.
    const auto destroyBoth = [&](WebRequest&) {
        ++completions;
        first.reset();
        second.reset();
    };
    OfflineMode::Set(true);
    first->SetCompletion(destroyBoth);
    second->SetCompletion(destroyBoth);
    first->Start();
    second->Start();
    WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(WebRequestTest, MovedRequestStillReceivesItsReply) {
    WebRequest original(server.Url("/text"));
    const WebRequest* reported = nullptr;
    original.SetCompletion([&](WebRequest& done) { reported = &done; });
    original.Start();
    std::vector<WebRequest> held;
    held.push_back(std::move(original));
    EXPECT_FALSE(original.IsStarted());  // NOLINT(bugprone-use-after-move): moved-from is empty
    PollUntilDone(held[0]);
    EXPECT_TRUE(held[0].Succeeded()) << held[0].Error();
    EXPECT_EQ(held[0].Text(), "hello, bus");
    EXPECT_EQ(reported, &held[0]);
}

}  // namespace
}  // namespace br
