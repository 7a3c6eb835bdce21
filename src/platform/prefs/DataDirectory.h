#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace br {

// Finds the folder that holds saved data: the --data-dir flag, else $BUSRACE_DATA_DIR, else
// $XDG_DATA_HOME/busrace, else $HOME/.local/share/busrace.
class DataDirectory {
public:
    // The inputs of the choice; empty means unset.
    struct Sources {
        std::string flag;
        std::string busraceDataDir;
        std::string xdgDataHome;
        std::string home;
    };

    // The chosen folder, or an error message when none could be chosen.
    struct Result {
        std::filesystem::path path;
        std::string error;

        explicit operator bool() const { return error.empty(); }
    };

    static constexpr std::string_view EnvVariable = "BUSRACE_DATA_DIR";
    static constexpr std::string_view FolderName = "busrace";

    // Reads the environment; flag is the --data-dir value, empty when not given.
    static Sources FromEnvironment(std::string_view flag);
    static Result Resolve(const Sources& sources);
    static Result Resolve(std::string_view flag) { return Resolve(FromEnvironment(flag)); }

    DataDirectory() = delete;
};

}  // namespace br
