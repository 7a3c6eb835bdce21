/*
 * Runs HTTP downloads on one curl multi handle shared by the process, without blocking the caller.
 * Start checks the URL and adds a transfer; PollAll moves the transfers on, turns finished ones
 * into results and then calls their completions. A request that is refused at once also reports
 * through PollAll and not from within Start. The shared lists point to each request's heap State,
 * which takes itself off them when destroyed. Nothing here locks the shared state, so starting,
 * cancelling, destroying and polling must not overlap on different threads.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/net/OfflineMode.h"

namespace br {

namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr const char* UserAgent = "BusRace/0.1";

// Getters return references, so a moved-from request, whose state_ is null, needs a text that
// outlives the call.
const std::string NoText;

// Set once the shared state exists: until a request has started, polling has nothing to do.
std::atomic<bool> netStarted{false};

// Returns why the URL may not be fetched, or an empty text when it may.
std::string CheckUrl(const std::string& url) {
    const std::string refused = "refused URL \"" + url + "\": ";
    // curl gets the URL through c_str() and would stop reading at the first NUL, so the URL
    // fetched would differ from the one given.
    if (url.find('\0') != std::string::npos) return refused + "not a valid URL";
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return refused + "out of memory";
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    // With flags 0 curl assumes no default scheme, so a text without one is refused here. Both
    // pointers start as null, which curl_free accepts, so the frees below suit each outcome.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || host[0] == '\0') {
        problem = refused + "not a valid URL";
    } else if (std::string(scheme) != "http" && std::string(scheme) != "https") {
        problem = refused + "only http and https are allowed";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return problem;
}

}  // namespace

// Everything a request owns; it stays at one address while the WebRequest moves, so curl's
// callbacks and the shared lists can point at it.
struct WebRequest::State {
    // Requests of the whole process; created on first use and never torn down, so a request
    // destroyed during static destruction still finds it.
    struct Shared {
        CURLM* multi = nullptr;
        // Transfers currently added to multi. Outside Begin and StopTransfer, a State is counted
        // here exactly while its easy is not null.
        std::size_t inFlight = 0;
        bool polling = false;
        std::vector<State*> pendingCompletions;  // finished, completion not yet delivered
        std::vector<State*> delivering;          // the batch PollAll is delivering now
    };

    static Shared& Net() {
        // Runs once, on the first call. multi is null if curl could not create it, which Begin
        // checks before it sets up a transfer.
        static Shared* shared = [] {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            auto* created = new Shared();
            created->multi = curl_multi_init();
            netStarted = true;
            return created;
        }();
        return *shared;
    }

    // Updated on each move of the WebRequest, so the completion gets the object that holds the
    // request now.
    WebRequest* owner = nullptr;
    std::string url;
    std::chrono::milliseconds timeout = DefaultTimeout;
    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    long stallBytesPerSecond = DefaultStallBytesPerSecond;
    std::chrono::seconds stallTime = DefaultStallTime;
    std::size_t maxBytes = DefaultMaxResponseBytes;
    Completion onDone;

    bool started = false;
    bool done = false;
    bool succeeded = false;
    // Set by OnBody, as curl reports only a write error for it; Finish needs the flag to name the
    // real reason.
    bool tooLarge = false;
    long status = 0;
    std::string error;
    std::string body;

    CURL* easy = nullptr;
    char curlError[CURL_ERROR_SIZE] = {};

    // A request that was never started is in no list, so it leaves without touching the shared
    // state. Otherwise both steps are needed, or curl and the lists would keep pointers to freed
    // memory.
    ~State() {
        if (!started) return;
        StopTransfer();
        DropCompletion();
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* state = static_cast<State*>(user);
        const size_t bytes = size * count;
        // With maxBytes 100 and 90 bytes stored, a chunk of 10 still fits and one of 11 ends the
        // transfer.
        if (bytes > state->maxBytes - state->body.size()) {
            state->tooLarge = true;
            return 0;  // makes curl abort with a write error
        }
        state->body.append(data, bytes);
        return bytes;
    }

    // Copies the timeouts and the stall limit into curl once, so they have to be set before Start.
    // The URL is checked ahead of the offline switch, so a malformed one gets its own message even
    // while offline.
    void Begin() {
        started = true;
        if (std::string refused = CheckUrl(url); !refused.empty()) {
            Fail(std::move(refused));
            return;
        }
        if (OfflineMode::IsOn()) {
            Fail("offline: request to " + url + " was not made");
            return;
        }
        Shared& net = Net();
        easy = net.multi != nullptr ? curl_easy_init() : nullptr;
        if (easy == nullptr) {
            Fail("request to " + url + " failed: could not set up the transfer");
            return;
        }
        // curl reads 0 as no limit for the total time and as its own default for connecting, so
        // both are kept at 1 ms or more. Connecting may not take longer than the total: 10000 ms
        // with a total of 5000 ms becomes 5000.
        const long timeoutMs = std::max<long>(1, static_cast<long>(timeout.count()));
        const long connectMs =
            std::clamp<long>(static_cast<long>(connectTimeout.count()), 1, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        // CheckUrl sees only the first URL; this option holds redirects to the same schemes.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // A limit of 0 or less leaves stall detection off. The time is at least 1 s, as curl would
        // take 0 as off too.
        if (stallBytesPerSecond > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, stallBytesPerSecond);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                             std::max<long>(1, static_cast<long>(stallTime.count())));
        }
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (maxBytes > 0) {  // curl reads 0 as "no limit"; OnBody still enforces it
            // Lets curl give up early when the server announces a larger size; OnBody covers
            // responses that announce none.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        }
        // Keeps curl from using signals for its timeouts, as those act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Poll gets only the easy handle back from curl and finds the State through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(net.multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            // Nulled so that the destructor's StopTransfer neither frees the handle again nor
            // lowers inFlight, which has not been raised yet.
            easy = nullptr;
            Fail("request to " + url + " failed: could not start the transfer");
            return;
        }
        ++net.inFlight;
    }

    // Removes the transfer from curl without reporting anything.
    void StopTransfer() {
        // Lets the destructor and Cancel call this whether or not a transfer is running.
        if (easy == nullptr) return;
        Shared& net = Net();
        curl_multi_remove_handle(net.multi, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
        --net.inFlight;
    }

    void DropCompletion() {
        Shared& net = Net();
        std::erase(net.pendingCompletions, this);
        // Poll may be walking this list, so the slot is blanked and not erased. If A's callback in
        // a batch of A, B, C destroys B, Poll skips B's slot and still reaches C.
        std::replace(net.delivering.begin(), net.delivering.end(), this,
                     static_cast<State*>(nullptr));
    }

    void Finish(CURLcode code) {
        // The status has to be read before StopTransfer frees easy. curlError belongs to State and
        // stays readable afterwards.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        StopTransfer();
        // Tested first, because stopping in OnBody arrives here as a write error and would
        // otherwise get that less helpful text.
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            Fail("response from " + url + " is larger than " + std::to_string(maxBytes) + " bytes");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            Fail(TimeoutMessage());
        } else if (code != CURLE_OK) {
            const std::string detail = curlError[0] != '\0' ? curlError : curl_easy_strerror(code);
            Fail("request to " + url + " failed: " + detail);
        } else if (status >= 400) {
            // The body of an error page stays readable.
            error = "HTTP " + std::to_string(status) + " from " + url;
            Complete();
        } else {
            succeeded = true;
            Complete();
        }
    }

    // curl reports a stall, a slow connect and the overall limit alike; its message tells them
    // apart.
    std::string TimeoutMessage() const {
        const std::string_view detail = curlError;
        if (detail.find("too slow") != std::string_view::npos) {
            return "request to " + url + " stalled: fewer than " +
                   std::to_string(stallBytesPerSecond) + " bytes a second for " +
                   std::to_string(stallTime.count()) + " s";
        }
        // The prefix covers both "Connection timed out" and "Connection timeout". A message that
        // matches neither test is put down to the overall limit.
        if (detail.rfind("Connection time", 0) == 0) {
            return "request to " + url + " could not connect within " +
                   std::to_string(connectTimeout.count()) + " ms";
        }
        return "request to " + url + " timed out after " + std::to_string(timeout.count()) + " ms";
    }

    // Drops a partial body but leaves status alone: a 200 response that grew too large fails with
    // StatusCode still 200.
    void Fail(std::string message) {
        error = std::move(message);
        body.clear();
        Complete();
    }

    // done turns true before the completion runs, so a caller without a completion can watch
    // IsDone instead. Without onDone nothing is queued.
    void Complete() {
        done = true;
        if (onDone) Net().pendingCompletions.push_back(this);
    }

    static void Poll() {
        Shared& net = Net();
        if (net.polling) return;  // a completion called PollAll again
        net.polling = true;
        // With nothing in flight curl is skipped, but completions of requests that failed in Start
        // are still delivered below.
        if (net.inFlight > 0) {
            int running = 0;
            curl_multi_perform(net.multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(net.multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                State* state = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
                // Finish removes the handle, after which message is no longer valid, so the result
                // is passed by value and message is not used again.
                if (state != nullptr) state->Finish(message->data.result);
            }
        }
        // Completions queued by these callbacks wait for the next frame.
        net.delivering.swap(net.pendingCompletions);
        for (std::size_t i = 0; i < net.delivering.size(); ++i) {
            State* state = net.delivering[i];
            if (state == nullptr) continue;
            net.delivering[i] = nullptr;
            // Moved out first: the callback may destroy the request and with it onDone.
            Completion onDone = std::move(state->onDone);
            state->onDone = nullptr;
            // state must not be touched after this call, as the callback may have destroyed it.
            if (onDone) onDone(*state->owner);
        }
        net.delivering.clear();
        net.polling = false;
    }
};

WebRequest::WebRequest(std::string url) : state_(std::make_unique<State>()) {
    state_->owner = this;
    state_->url = std::move(url);
}

WebRequest::~WebRequest() = default;

WebRequest::WebRequest(WebRequest&& other) noexcept : state_(std::move(other.state_)) {
    if (state_) state_->owner = this;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Destroys the State held before, which stops its transfer without calling its completion.
        state_ = std::move(other.state_);
        if (state_) state_->owner = this;
    }
    return *this;
}

void WebRequest::SetTimeout(std::chrono::milliseconds timeout) {
    if (state_) state_->timeout = timeout;
}

void WebRequest::SetConnectTimeout(std::chrono::milliseconds timeout) {
    if (state_) state_->connectTimeout = timeout;
}

void WebRequest::SetStallLimit(long bytesPerSecond, std::chrono::seconds window) {
    if (!state_) return;
    state_->stallBytesPerSecond = bytesPerSecond;
    state_->stallTime = window;
}

void WebRequest::SetMaxResponseBytes(std::size_t maxBytes) {
    if (state_) state_->maxBytes = maxBytes;
}

void WebRequest::SetCompletion(Completion onDone) {
    if (state_) state_->onDone = std::move(onDone);
}

void WebRequest::Start() {
    // A request runs only once; a second Start does nothing, and neither does one after Cancel.
    if (state_ && !state_->started) state_->Begin();
}

// The completion is dropped first, so Fail finds none to queue and the cancelled request does not
// call back. A request that is already done keeps its result and loses only a completion not yet
// delivered. Marking an unstarted one as started keeps a later Start from running it.
void WebRequest::Cancel() {
    if (!state_) return;
    state_->DropCompletion();
    state_->onDone = nullptr;
    if (state_->done) return;
    state_->started = true;
    state_->StopTransfer();
    state_->Fail("cancelled");
}

const std::string& WebRequest::Url() const {
    return state_ ? state_->url : NoText;
}
bool WebRequest::IsStarted() const {
    return state_ && state_->started;
}
bool WebRequest::IsDone() const {
    return state_ && state_->done;
}
bool WebRequest::Succeeded() const {
    return state_ && state_->succeeded;
}
long WebRequest::StatusCode() const {
    return state_ ? state_->status : 0;
}
const std::string& WebRequest::Error() const {
    return state_ ? state_->error : NoText;
}
const std::string& WebRequest::Text() const {
    return state_ ? state_->body : NoText;
}

// A view into the body and not a copy. PollAll may append to the body or clear it, so ask for the
// bytes again after polling.
std::span<const std::uint8_t> WebRequest::Bytes() const {
    const std::string& body = Text();
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

void WebRequest::PollAll() {
    if (!netStarted) return;
    State::Poll();
}

// Goes through Net, so this sets up the shared state if no request has done so yet.
std::size_t WebRequest::InFlightCount() {
    return State::Net().inFlight;
}

}  // namespace br
