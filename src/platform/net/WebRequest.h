#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace br {

// An HTTP(S) GET whose reply arrives as text or bytes, on libcurl's multi interface.
//
// Everything happens on the main loop: Start() returns at once, WebRequestSystem calls
// PollAll() at the start of every frame, and a request's result changes only inside PollAll() (or
// at once in Start() for a request refused without touching the network). Awaiting code only needs
// IsDone().
//
// Only http and https URLs are fetched, redirects are followed only to http and https (at most
// five), TLS certificates and host names are verified, and a request fails on timeout, on a
// stalled transfer, on a reply larger than the size cap (counted as bytes arrive), on a
// transport error and on an HTTP status of 400 or more. A request may be cancelled or
// destroyed at any time.
class WebRequest {
public:
    // Called once from PollAll() when the request finishes, on the main thread; never for a
    // request that is cancelled or destroyed first. It may destroy the request.
    using Completion = std::function<void(WebRequest&)>;

    static constexpr std::chrono::milliseconds DefaultTimeout{15000};
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{5000};
    static constexpr std::chrono::seconds DefaultStallTime{5};
    static constexpr long DefaultStallBytesPerSecond = 100;
    static constexpr std::size_t DefaultMaxResponseBytes = 8 * 1024 * 1024;
    static constexpr long MaxRedirects = 5;

    explicit WebRequest(std::string url);
    ~WebRequest();  // cancels the transfer when in flight
    // A moved-from request is empty: never started, never done, Start() does nothing.
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings; they take effect at Start().
    // Bounds the whole transfer, connecting and redirects included.
    void SetTimeout(std::chrono::milliseconds timeout);
    // Bounds each connection attempt (never longer than the whole transfer's timeout).
    void SetConnectTimeout(std::chrono::milliseconds timeout);
    // Aborts a transfer that averages fewer than `bytesPerSecond` over `window` (whole
    // seconds, at least one): a server that dribbles its reply never holds a request open.
    void SetStallLimit(long bytesPerSecond, std::chrono::seconds window);
    // A reply body larger than this fails the request.
    void SetMaxResponseBytes(std::size_t maxBytes);
    void SetCompletion(Completion onDone);

    // Begins the transfer without blocking. A URL that is not http(s), or offline mode, fails
    // the request at once (IsDone() is then already true; the completion still comes from
    // the next PollAll()). Later calls do nothing.
    void Start();
    // Stops a request in flight: it becomes done and failed with the error "cancelled".
    // A completion not yet delivered is dropped; a finished request keeps its result.
    void Cancel();

    const std::string& Url() const;
    bool IsStarted() const;
    bool IsDone() const;
    // Done, transport fine and HTTP status below 400.
    bool Succeeded() const;
    // The HTTP status of the final reply; 0 when none arrived.
    long StatusCode() const;
    // Why the request failed; empty while running and after success.
    const std::string& Error() const;
    // The reply body (also kept for a failed status such as 404).
    const std::string& Text() const;
    std::span<const std::uint8_t> Bytes() const;

    // Drives every request in flight and delivers completions; call once a frame.
    static void PollAll();
    // Requests started and not yet done.
    static std::size_t InFlightCount();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace br
