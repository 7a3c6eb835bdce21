#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace br {

// Finds the folder of the game's data files (the tracks in levels/): $BUSRACE_DATA when set;
// else share/busrace beside the program's own bin/ folder, as `cmake --install` lays it out,
// so an installed game runs wherever its prefix is moved; else, for a program run from inside
// the build tree it was built in (the build's game, its tests and benchmarks), the source
// tree's data/ folder. An installed program never falls back to the source tree.
class DataRoot {
public:
    // The inputs of the choice; empty means unset.
    struct Sources {
        std::string busraceData;
        // The running program's file, and the install layout's path from its folder to the
        // data ("../share/busrace").
        std::filesystem::path executable;
        std::filesystem::path installedFromBin;
        // The build tree the program was built in, and the source tree's data folder.
        std::filesystem::path buildTree;
        std::filesystem::path sourceData;
    };

    // The chosen folder, or an error message naming where it looked.
    struct Result {
        std::filesystem::path path;
        std::string error;

        explicit operator bool() const { return error.empty(); }
    };

    static constexpr std::string_view EnvVariable = "BUSRACE_DATA";
    // A data folder must hold this folder.
    static constexpr std::string_view LevelsFolder = "levels";

    // The environment, this program's file and the trees it was built from.
    static Sources FromProcess();
    static Result Resolve(const Sources& sources);
    // Resolve(FromProcess()), worked out on first use.
    static const Result& Get();

    DataRoot() = delete;
};

}  // namespace br
