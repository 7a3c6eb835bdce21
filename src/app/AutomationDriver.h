#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace br {

class HeadlessRunner;

// The automation driver: JSON Lines on standard input, one reply per request on standard
// output, in order. Time moves only on "step". Logs go to standard error and are also kept
// for the "events" request.
class AutomationDriver {
public:
    using Json = nlohmann::json;
    // A handler returns the reply's fields; it throws DriverError to answer with an error.
    using Handler = std::function<Json(const Json& request)>;
    struct DriverError {
        std::string message;
    };

    // Requests beyond either limit are answered with an error; the driver goes on.
    static constexpr std::size_t MaxLineBytes = 1024 * 1024;
    static constexpr int MaxDepth = 64;

    explicit AutomationDriver(HeadlessRunner& runner);
    ~AutomationDriver();

    void AddCommand(std::string name, Handler handler);
    // Answers one line; never throws.
    std::string HandleLine(std::string_view line);
    // Reads requests until "quit" or the end of input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    HeadlessRunner& runner() { return runner_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Events gathered since the previous "events" request, by kind ("log", "scenes", ...).
    void RecordEvent(const std::string& kind, Json event);
    Json TakeEvents();

private:
    HeadlessRunner& runner_;
    std::map<std::string, Handler> commands_;
    std::map<std::string, std::vector<Json>> events_;
    int sceneListener_ = 0;
    bool quit_ = false;
};

}  // namespace br
