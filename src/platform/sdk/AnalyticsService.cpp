/*
 * Stamps each progression event, appends it to a file, tells the observer and then keeps it in
 * memory. All of this works on one process-wide state without a lock, so callers must keep to one
 * thread. The initialised flag is only stored and reported; events are accepted without it.
 */
#include "platform/sdk/AnalyticsService.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace br {
namespace {

struct State {
    bool initialized = false;
    std::vector<AnalyticsService::Event> events;
    std::filesystem::path folder;
    std::function<void(const AnalyticsService::Event&)> observer;
    bool writeFailureLogged = false;
};

State& Service() {
    static State state;
    return state;
}

std::string NowUtc() {
    const auto now = std::chrono::system_clock::now();
    // gmtime yields whole seconds only, so the milliseconds come from the same instant: 1234 ms
    // after the epoch leaves 234, printed after second 01.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(now),
                       static_cast<int>(millis.count()));
}

void Append(const AnalyticsService::Event& event) {
    State& state = Service();
    if (state.folder.empty()) return;
    const nlohmann::json line = {{"status", AnalyticsService::StatusName(event.status)},
                                 {"name", event.name},
                                 {"time", event.timeStamp}};
    const std::filesystem::path file = state.folder / AnalyticsService::FileName;
    std::ofstream out(file, std::ios::app);
    // A name with broken UTF-8 gets replacement characters; the default handler would throw into
    // the caller. The indent of -1 keeps the event on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the test, or a failed write could surface only when the stream closes, where
    // nobody sees it. A file that did not open fails the same test.
    out.flush();
    if (!out && !state.writeFailureLogged) {
        state.writeFailureLogged = true;
        Log::Errorf("--- analytics events could not be written to {}; they stay in memory",
                    file.string());
    }
}

}  // namespace

void AnalyticsService::Initialize() {
    Service().initialized = true;
}

bool AnalyticsService::IsInitialized() {
    return Service().initialized;
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
    State& state = Service();
    Event event{status, std::string(progression), NowUtc()};
    Append(event);
    if (state.observer) state.observer(event);
    // Moved last, because the file and the observer still read it. An observer that calls Events()
    // does not find this event there yet.
    state.events.push_back(std::move(event));
}

const std::vector<AnalyticsService::Event>& AnalyticsService::Events() {
    return Service().events;
}

void AnalyticsService::SetOutputFolder(std::filesystem::path folder) {
    Service().folder = std::move(folder);
    // A new folder may log one failure of its own.
    Service().writeFailureLogged = false;
}

void AnalyticsService::SetObserver(std::function<void(const Event&)> observer) {
    Service().observer = std::move(observer);
}

void AnalyticsService::Reset() {
    Service().initialized = false;
    Service().events.clear();
}

std::string_view AnalyticsService::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Start";
}

}  // namespace br
