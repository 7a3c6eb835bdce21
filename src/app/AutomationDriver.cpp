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
}  // namespace

AutomationDriver::AutomationDriver(HeadlessRunner& runner) : runner_(runner) {
    Log::SetSink([this](Log::Level level, std::string_view line) {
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
    commands_[std::move(name)] = std::move(handler);
}

std::string AutomationDriver::HandleLine(const std::string& line) {
    Json reply;
    try {
        const Json request = Json::parse(line);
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
        if (!reply.is_object()) reply = Json::object();
        reply["ok"] = true;
    } catch (const Json::parse_error& error) {
        reply = Json{{"ok", false}, {"error", std::string("malformed line: ") + error.what()}};
    } catch (const DriverError& error) {
        reply = Json{{"ok", false}, {"error", error.message}};
    } catch (const Json::exception& error) {
        reply = Json{{"ok", false}, {"error", std::string("bad request: ") + error.what()}};
    }
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << HandleLine(line) << '\n' << std::flush;
    }
    return 0;
}

void AutomationDriver::RecordEvent(const std::string& kind, Json event) {
    std::vector<Json>& list = events_[kind];
    // A driver that never asks for events must not grow without bound.
    constexpr std::size_t MaxEventsPerKind = 10000;
    if (list.size() >= MaxEventsPerKind) list.erase(list.begin());
    list.push_back(std::move(event));
}

AutomationDriver::Json AutomationDriver::TakeEvents() {
    Json all = Json::object();
    for (const char* kind : EventKinds) all[kind] = Json::array();
    for (auto& [kind, list] : events_) all[kind] = std::move(list);
    events_.clear();
    return all;
}

}  // namespace br
