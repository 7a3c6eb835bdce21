/*
 * Runs WebRequest against the local server and checks success, failure, cancelling, moving and
 * awaiting. A started request proceeds in the background, and its completion is delivered when the
 * test's thread calls WebRequest::PollAll, so a typical test starts a request, polls until it is
 * done and inspects it. A request refused by Start is done at once, but its completion still waits
 * for PollAll. The count of requests in flight is shared by the process and checked after each
 * test. The last test leaves the polling to the engine through WebRequestSystem.
 */
#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestHttpServer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/net/OfflineMode.h"
#include "platform/net/WebRequestSystem.h"

namespace br {
namespace {

using namespace std::chrono_literals;

// At 65536 bytes this is far above the limit of 1024 that the failure cases set.
constexpr std::size_t BigBodyBytes = 64 * 1024;

// The server with the replies these tests ask for.
class LocalServer : public TestHttpServer {
public:
    // The base constructor has already started the server, so these replies are added while it
    // runs.
    LocalServer() {
        Serve("/text", "hello, bus", "text/plain");
        std::string bytes;
        // All 256 byte values are present, zero included, so a body cut at a null byte or
        // converted as text would be noticed.
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
        Serve("/bytes", bytes, "application/octet-stream");
        Serve("/missing", "no such page", "text/plain", 404);
        Serve("/big", std::string(BigBodyBytes, 'x'), "text/plain");
        Redirect("/redirect", "/text");
        // Five hops are allowed, a sixth is one too many.
        for (int hop = 1; hop <= 6; ++hop) {
            // Each hop points to the one below it and /hop1 to /text. /hop5 thus takes exactly
            // five redirects to arrive, and /hop6 takes six.
            Redirect("/hop" + std::to_string(hop),
                     hop == 1 ? "/text" : "/hop" + std::to_string(hop - 1));
        }
    }
};

// Drives the main loop the way the engine does, one PollAll per frame.
void PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3s) {
    // The deadline keeps a lost reply from hanging the run. Reaching it is not reported here, so
    // callers have to check the condition again themselves.
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(1ms);
    }
}

void PollUntilDone(const WebRequest& request) {
    PollUntil([&] { return request.IsDone(); });
    // The assertion ends this helper and marks the test as failed, but the calling test carries
    // on.
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

class WebRequestTest : public ::testing::Test {
protected:
    // The locals of the test body are gone by now, so a count of zero also shows that destroyed
    // requests leave the list. The server is a member and is still running here.
    void TearDown() override {
        OfflineMode::Set(false);
        EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    }

    // Each test gets a fresh server, so hit counts start at zero.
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
    // This relies on results being handed over by PollAll, which has not run yet. A very fast
    // server therefore cannot make the check fail.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(WebRequest::InFlightCount(), 1u);

    PollUntilDone(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.StatusCode(), 200);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "hello, bus");
    EXPECT_EQ(request.Bytes().size(), 10u);
    EXPECT_EQ(completions, 1);
    // The completion has to run on the thread that calls PollAll, which is why the lambda can
    // touch the locals without a lock.
    EXPECT_EQ(completedOn, std::this_thread::get_id());

    request.Start();  // a finished request does not run again
    // The extra polls give a wrongly repeated request the chance to show up as a second completion
    // or a second hit.
    for (int frame = 0; frame < 5; ++frame) WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server.Hits(), 1);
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
    for (const char* path : {"/redirect", "/hop5"}) {
        SCOPED_TRACE(path);
        WebRequest request(server.Url(path));
        request.Start();
        PollUntilDone(request);
        EXPECT_TRUE(request.Succeeded()) << request.Error();
        EXPECT_EQ(request.Text(), "hello, bus");
    }
}

TEST_F(WebRequestTest, AbandonsAStalledTransferLongBeforeItsTimeout) {
    WebRequest request(server.Url("/dribble"));
    request.SetTimeout(20s);
    // /dribble sends one byte a second, far below the 100 asked for over one second, so the stall
    // limit applies long before the 20 s timeout.
    request.SetStallLimit(100, 1s);
    const auto started = std::chrono::steady_clock::now();
    request.Start();
    // The 6 s lie between the stall window and the timeout. If the timeout alone ended the
    // transfer, the request would not be done yet.
    PollUntil([&] { return request.IsDone(); }, 6s);
    ASSERT_TRUE(request.IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 6s);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.Error().find("stalled"), std::string::npos) << request.Error();
    // Bytes that came in before the failure are not handed out as text.
    EXPECT_EQ(request.Text(), "");
}

TEST_F(WebRequestTest, FailuresCarryAMessage) {
    // The status is the last one received before the failure, or 0 if no reply came. The error
    // needs to contain just the given fragment, because the full message can hold details such as
    // the port.
    struct Case {
        const char* path;
        std::chrono::milliseconds timeout;
        std::size_t maxBytes;
        long status;
        const char* errorFragment;
        const char* body;
    };
    // A 404 arrives complete, so its body stays readable, while the other failures leave the text
    // empty. Both oversized bodies report 200 because the header came before the limit was passed,
    // and the refused redirects keep their 302.
    const Case cases[] = {
        {"/missing", 2s, 1024, 404, "HTTP 404 from http://127.0.0.1", "no such page"},
        {"/slow", 100ms, 1024, 0, "timed out after 100 ms", ""},
        {"/big", 2s, 1024, 200, "larger than 1024 bytes", ""},
        {"/endless", 2s, 1024, 200, "larger than 1024 bytes", ""},
        {"/hop6", 2s, 1024, 302, "failed", ""},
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
    // Nothing listens on this port, so the connection is turned down before there is a status to
    // report.
    WebRequest request("http://127.0.0.1:" + std::to_string(ClosedLocalPort()) + "/text");
    request.SetTimeout(1s);
    request.Start();
    PollUntilDone(request);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.StatusCode(), 0);
    EXPECT_NE(request.Error().find("failed"), std::string::npos) << request.Error();
}

TEST_F(WebRequestTest, RefusesUrlsThatAreNotHttpWithoutTouchingTheNetwork) {
    const std::string port = std::to_string(server.Port());
    // The rows cover other schemes, a missing scheme, an empty address, a missing host, a space
    // and a null byte inside the path. The last one gives its length of 10 explicitly (5 + 1 + 4);
    // without it the string would end at /text and be a valid URL.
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
        // No PollAll has run, so the refusal comes from Start itself and the request is not
        // counted as in flight.
        EXPECT_TRUE(request.IsDone());
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(WebRequest::InFlightCount(), 0u);
        EXPECT_NE(request.Error().find("refused URL"), std::string::npos) << request.Error();
        EXPECT_EQ(completions, 0);  // completions only ever come from PollAll
        WebRequest::PollAll();
        EXPECT_EQ(completions, 1);
    }
    // Several of the URLs carry the server's real port, so a request that slipped through could
    // have been counted here.
    EXPECT_EQ(server.Hits(), 0);
}

TEST_F(WebRequestTest, OfflineModeFailsEveryNewRequestAtOnce) {
    OfflineMode::Set(true);
    WebRequest request(server.Url("/text"));
    request.Start();
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.Error().find("offline"), std::string::npos) << request.Error();
    // Polling on shows that a failed offline request is not tried again later. The single hit at
    // the end belongs to the second request.
    for (int frame = 0; frame < 5; ++frame) WebRequest::PollAll();

    OfflineMode::Set(false);
    WebRequest later(server.Url("/text"));
    later.Start();
    PollUntilDone(later);
    EXPECT_TRUE(later.Succeeded()) << later.Error();
    EXPECT_EQ(server.Hits(), 1);
}

TEST_F(WebRequestTest, CancelAndDestroyWhileInFlight) {
    WebRequest cancelled(server.Url("/slow"));
    bool completed = false;
    cancelled.SetCompletion([&](WebRequest&) { completed = true; });
    auto destroyed = std::make_unique<WebRequest>(server.Url("/slow"));
    destroyed->SetCompletion([&](WebRequest&) { completed = true; });
    cancelled.Start();
    destroyed->Start();
    // Waits until the server holds both requests, so that the cancelling below meets running
    // transfers and not ones still to be sent.
    PollUntil([&] { return server.slowEntered == 2; });
    ASSERT_EQ(server.slowEntered, 2);
    EXPECT_EQ(WebRequest::InFlightCount(), 2u);

    // One request is cancelled and the other destroyed in flight. Both have to leave the list at
    // once, without a PollAll in between.
    cancelled.Cancel();
    destroyed.reset();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(cancelled.Succeeded());
    EXPECT_EQ(cancelled.Error(), "cancelled");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    // The polls would deliver a completion that was still queued. For the destroyed request, that
    // call would reach an object that no longer exists.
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
        // One of these two resets destroys the request whose completion is running. PollAll
        // therefore must not use that request after the call returns.
        first.reset();
        second.reset();
    };
    OfflineMode::Set(true);
    first->SetCompletion(destroyBoth);
    second->SetCompletion(destroyBoth);
    first->Start();
    second->Start();
    // Both completions are pending before this single call. The count stays at 1 because the other
    // request is destroyed before its turn comes.
    WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(WebRequestTest, MovedRequestStillReceivesItsReply) {
    WebRequest original(server.Url("/text"));
    const WebRequest* reported = nullptr;
    // Keeps the address that the completion is given, to be compared with the request's new place.
    original.SetCompletion([&](WebRequest& done) { reported = &done; });
    original.Start();
    std::vector<WebRequest> held;
    // The move happens while the transfer is running, so the reply has to find the request at its
    // new address. The vector does not grow again, which keeps &held[0] valid.
    held.push_back(std::move(original));
    EXPECT_FALSE(original.IsStarted());  // NOLINT(bugprone-use-after-move): moved-from is empty
    PollUntilDone(held[0]);
    EXPECT_TRUE(held[0].Succeeded()) << held[0].Error();
    EXPECT_EQ(held[0].Text(), "hello, bus");
    EXPECT_EQ(reported, &held[0]);
}

// Waits for a request in a routine, the way game code does.
class Fetcher final : public Component {
    BR_COMPONENT(Fetcher)

public:
    std::string url;
    std::string text;
    bool finished = false;

    void Start() override { StartCoroutine(Fetch()); }
    Routine Fetch() {
        // The request is a local of the coroutine and lives in its frame. It survives the wait
        // below, and when the frame is destroyed the request's destructor cancels it.
        WebRequest request(url);
        request.Start();
        co_await WaitForRequest(request);
        // The text is copied into the component because the request is gone once the routine ends.
        text = request.Text();
        finished = true;
    }
};

TEST_F(WebRequestTest, TheEngineDrivesRequestsThatRoutinesAwait) {
    // The engine is shared by the whole process, so it is reset before and after, keeping other
    // tests' objects out of this one and the reverse.
    Engine::Get().Reset();
    WebRequestSystem system;
    // The engine is given the address of a local, so RemoveSystem has to run before this test
    // returns.
    Engine::Get().AddSystem(&system);
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    // The URL can be set after AddComponent because the component's Start runs in a later step.
    fetcher->url = server.Url("/text");
    HeadlessRunner runner;
    const auto giveUp = std::chrono::steady_clock::now() + 3s;
    // The loop is bounded by time and not by a number of frames, since the reply takes real time
    // while headless frames can pass much faster.
    while (!fetcher->finished && std::chrono::steady_clock::now() < giveUp) {
        runner.Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->text, "hello, bus");

    // A routine that ends with its object cancels the request it was waiting for.
    auto* dropped = GameObject::Create("Dropped")->AddComponent<Fetcher>();
    dropped->url = server.Url("/slow");
    // The steps let the component start its routine, which sends the request. /slow holds its
    // reply, so the request is still in flight afterwards.
    runner.Step(2);
    EXPECT_EQ(WebRequest::InFlightCount(), 1u);
    Destroy(dropped->gameObject());
    // The object and its routine are gone after this step, and the request with them, though the
    // server has not answered yet.
    runner.Step();
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    Engine::Get().RemoveSystem(&system);
    Engine::Get().Reset();
}

}  // namespace
}  // namespace br
