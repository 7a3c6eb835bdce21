/*
 * Sends each line to the sink when one is set, otherwise to an spdlog logger on standard error,
 * with all calls sharing one state built on first use.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace br {
namespace {

struct LogState {
    Log::Sink sink;
    bool quiet = false;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        // The _st logger does no locking, so calls must not overlap between threads.
        logger = spdlog::stderr_logger_st("busrace");
        logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view line) {
    LogState& state = State();
    if (state.sink) {
        state.sink(Level::Plain, line);
    } else if (!state.quiet) {
        state.logger->info(line);
    }
}

void Log::Error(std::string_view line) {
    LogState& state = State();
    if (state.sink) {
        state.sink(Level::Error, line);
    } else {
        state.logger->error(line);
    }
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace br
