/*
 * Picks the data folder by trying candidates in a fixed order and accepting one only if it holds
 * the levels folder. `FromProcess` gathers the inputs and `Resolve` decides from them alone, so
 * the choice can be worked out for any set of inputs. File system failures are taken through error
 * codes and count as "not there".
 */
#include "content/DataRoot.h"

#include <cstdlib>
#include <system_error>

namespace br {
namespace {

namespace fs = std::filesystem;

bool HoldsLevels(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / DataRoot::LevelsFolder, error);
}

// Whether `path` lies inside `tree`, both taken as real, absolute paths.
bool Inside(const fs::path& path, const fs::path& tree) {
    if (path.empty() || tree.empty()) return false;
    std::error_code error;
    const fs::path realPath = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path realTree = fs::weakly_canonical(tree, error);
    if (error) return false;
    auto p = realPath.begin();
    // Compares whole path components, not characters: /a/build2/game is not inside /a/build,
    // because "build2" differs from "build".
    for (auto t = realTree.begin(); t != realTree.end(); ++t, ++p) {
        if (t->empty()) continue;  // a trailing separator
        if (p == realPath.end() || *p != *t) return false;
    }
    return true;
}

}  // namespace

DataRoot::Sources DataRoot::FromProcess() {
    Sources sources;
    if (const char* value = std::getenv(std::string(EnvVariable).c_str())) {
        sources.busraceData = value;
    }
    std::error_code error;
    // On failure this yields an empty path, which `Resolve` treats as unknown.
    sources.executable = fs::read_symlink("/proc/self/exe", error);
    sources.installedFromBin = BUSRACE_DATA_FROM_BIN;
    sources.buildTree = BUSRACE_BUILD_TREE;
    sources.sourceData = BUSRACE_SOURCE_DATA;
    return sources;
}

DataRoot::Result DataRoot::Resolve(const Sources& sources) {
    const std::string variable(EnvVariable);
    if (!sources.busraceData.empty()) {
        std::error_code error;
        const fs::path given = fs::absolute(sources.busraceData, error).lexically_normal();
        // A variable that is set but wrong ends the search with an error; the other places are not
        // tried.
        if (error || !HoldsLevels(given)) {
            return {{},
                    variable + "=" + sources.busraceData + ": no " + std::string(LevelsFolder) +
                        "/ folder there"};
        }
        return {given, {}};
    }
    const fs::path installed =
        (sources.executable.parent_path() / sources.installedFromBin).lexically_normal();
    // With an empty executable path, `installed` would be relative to the working directory, so it
    // is not accepted.
    if (!sources.executable.empty() && HoldsLevels(installed)) return {installed, {}};
    if (Inside(sources.executable, sources.buildTree) && HoldsLevels(sources.sourceData)) {
        return {sources.sourceData, {}};
    }
    return {{},
            "no game data: no " + std::string(LevelsFolder) + "/ folder in " + installed.string() +
                "; install the game with cmake --install, or set " + variable +
                " to the folder that holds " + std::string(LevelsFolder) + "/"};
}

const DataRoot::Result& DataRoot::Get() {
    static const Result result = Resolve(FromProcess());
    return result;
}

}  // namespace br
