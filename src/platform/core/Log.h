#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace br {

// The engine's log: plain lines and error lines, written to standard error.
// Tests can capture lines with a sink.
class Log {
public:
    enum class Level { Plain, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    // Replaces the output; an empty sink restores standard error.
    static void SetSink(Sink sink);
    // Silences plain lines (errors still show); used by benchmarks and quiet runs.
    static void SetQuiet(bool quiet);
};

}  // namespace br
