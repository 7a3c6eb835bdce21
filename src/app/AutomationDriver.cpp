/*
 * Connects a line-based JSON protocol to the running engine. Run reads requests from the input,
 * HandleLine finds the handler registered for each one's "cmd" and turns its result or exception
 * into a single reply line. Meanwhile the hooks set in the constructor feed log lines, scene
 * loads, toasts, ad calls and analytics events into per-kind lists, which TakeEvents hands over
 * and empties. The hooks hold a pointer to the driver, so the destructor has to detach them.
 */
#include "app/AutomationDriver.h"

#include <iostream>

#include "app/DriverCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/Toast.h"

namespace br {

namespace {

// The kinds "events" always reports, empty or not.
const char* const EventKinds[] = {"log", "analytics", "ads", "toasts", "links", "scenes"};

enum class LineRead { Line, TooLong, End };

// Reads one line without keeping more than `limit` bytes of it: a longer line is read to its
// end and dropped, so a runaway writer cannot make the driver hold it all.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool tooLong = false;
    bool any = false;
    // The byte stays an int until it is stored, so a 0xFF byte is not mistaken for the end of
    // input.
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        // A line of exactly `limit` bytes still fits; one byte more marks it too long, and the
        // loop goes on so that the next read starts at a fresh line.
        if (line.size() < limit) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    if (tooLong) return LineRead::TooLong;
    // A last line without a newline still counts as a line; End means that not a single byte was
    // left.
    return any ? LineRead::Line : LineRead::End;
}

std::string TooLongMessage() {
    return "the line is longer than " + std::to_string(AutomationDriver::MaxLineBytes) + " bytes";
}

}  // namespace

AutomationDriver::AutomationDriver(HeadlessRunner& runner) : runner_(runner) {
    Log::SetSink([this](Log::Level level, std::string_view line) {
        // Standard output carries the replies, so log text goes to standard error.
        std::cerr << (level == Log::Level::Error ? "error " : "") << line << '\n';
        RecordEvent("log", std::string(line));
    });
    sceneListener_ = Engine::Get().AddSceneLoadedListener(
        [this](Scene& scene) { RecordEvent("scenes", scene.name()); });
    Toast::SetObserver([this](const std::string& text) { RecordEvent("toasts", text); });
    AdNetworkCalls::SetObserver([this](const AdNetworkCalls::Call& call) {
        Json event = {{"network", call.network}, {"op", call.op}};
        if (!call.placement.empty()) event["placement"] = call.placement;
        RecordEvent("ads", std::move(event));
    });
    AnalyticsService::SetObserver([this](const AnalyticsService::Event& event) {
        RecordEvent("analytics", Json{{"status", AnalyticsService::StatusName(event.status)},
                                      {"name", event.name}});
    });
    DriverCommands::Register(*this);
}

AutomationDriver::~AutomationDriver() {
    Engine::Get().RemoveSceneLoadedListener(sceneListener_);
    Toast::SetObserver(nullptr);
    AdNetworkCalls::SetObserver(nullptr);
    AnalyticsService::SetObserver(nullptr);
    Log::SetSink(nullptr);
}

void AutomationDriver::AddCommand(std::string name, Handler handler) {
    // Registering a name again replaces its earlier handler.
    commands_[std::move(name)] = std::move(handler);
}

std::string AutomationDriver::HandleLine(std::string_view line) {
    Json reply;
    try {
        if (line.size() > MaxLineBytes) throw DriverError{TooLongMessage()};
        // Deep nesting is refused while parsing: answering it would recurse once per level.
        const Json request = Json::parse(line, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth)
                throw DriverError{"the request nests deeper than " + std::to_string(MaxDepth) +
                                  " levels"};
            return true;
        });
        if (!request.is_object()) throw DriverError{"a request must be a JSON object"};
        const auto cmd = request.find("cmd");
        if (cmd == request.end() || !cmd->is_string()) {
            throw DriverError{"a request needs a \"cmd\" string"};
        }
        const auto handler = commands_.find(cmd->get<std::string>());
        if (handler == commands_.end()) {
            throw DriverError{"unknown command \"" + cmd->get<std::string>() + "\""};
        }
        reply = handler->second(request);
        // A handler with nothing to report may return null: the reply is then just {"ok":true}.
        if (!reply.is_object()) reply = Json::object();
        reply["ok"] = true;
    } catch (const Json::parse_error& error) {
        // The catch order matters: parse_error derives from Json::exception, which derives from
        // std::exception, so the narrower types come first. DriverError derives from none of them
        // and needs its own clause.
        reply = Json{{"ok", false}, {"error", std::string("malformed line: ") + error.what()}};
    } catch (const DriverError& error) {
        reply = Json{{"ok", false}, {"error", error.message}};
    } catch (const Json::exception& error) {
        reply = Json{{"ok", false}, {"error", std::string("bad request: ") + error.what()}};
    } catch (const std::exception& error) {
        // A fault inside a handler answers this request; the driver goes on.
        reply = Json{{"ok", false}, {"error", std::string("request failed: ") + error.what()}};
    }
    // No indentation keeps the reply on one line. Invalid UTF-8, say from a logged string, is
    // replaced, since the default mode would throw here, outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // Tested only between lines, so the request that asks to quit still gets its reply.
    while (!quit_) {
        const LineRead read = ReadLine(in, line, MaxLineBytes);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            // Flushed at once, because a client that waits for each reply before writing again
            // would otherwise hang.
            out << Json{{"ok", false}, {"error", TooLongMessage()}}.dump() << '\n' << std::flush;
            continue;
        }
        // Blank lines get no reply.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << HandleLine(line) << '\n' << std::flush;
    }
    return 0;
}

void AutomationDriver::RecordEvent(const std::string& kind, Json event) {
    std::vector<Json>& list = events_[kind];
    // A driver that never asks for events must not grow without bound.
    constexpr std::size_t MaxEventsPerKind = 10000;
    // At the cap the oldest event goes: the 10001st pushes out the first.
    if (list.size() >= MaxEventsPerKind) list.erase(list.begin());
    list.push_back(std::move(event));
}

AutomationDriver::Json AutomationDriver::TakeEvents() {
    Json all = Json::object();
    for (const char* kind : EventKinds) all[kind] = Json::array();
    // Recorded lists replace the empty arrays, and a kind outside EventKinds is added under its
    // own name.
    for (auto& [kind, list] : events_) all[kind] = std::move(list);
    events_.clear();
    return all;
}

}  // namespace br
