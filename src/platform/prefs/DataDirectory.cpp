#include "platform/prefs/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace br {
namespace {

std::string ReadEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Folders given by the user may be relative; they are fixed against the working folder now so
// that later log lines name the real place.
DataDirectory::Result UserFolder(const std::string& given) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(given, error);
    if (error) {
        return {{}, "cannot use data folder '" + given + "': " + error.message()};
    }
    return {path.lexically_normal(), {}};
}

}  // namespace

DataDirectory::Sources DataDirectory::FromEnvironment(std::string_view flag) {
    Sources sources;
    sources.flag = std::string(flag);
    sources.busraceDataDir = ReadEnv(std::string(EnvVariable).c_str());
    sources.xdgDataHome = ReadEnv("XDG_DATA_HOME");
    sources.home = ReadEnv("HOME");
    return sources;
}

DataDirectory::Result DataDirectory::Resolve(const Sources& sources) {
    if (!sources.flag.empty()) return UserFolder(sources.flag);
    if (!sources.busraceDataDir.empty()) return UserFolder(sources.busraceDataDir);

    // The XDG base directory rules say relative values are invalid and must be ignored.
    std::filesystem::path xdg(sources.xdgDataHome);
    if (!sources.xdgDataHome.empty() && xdg.is_absolute()) {
        return {(xdg / FolderName).lexically_normal(), {}};
    }
    std::filesystem::path home(sources.home);
    if (!sources.home.empty() && home.is_absolute()) {
        return {(home / ".local" / "share" / FolderName).lexically_normal(), {}};
    }
    return {{},
            "no data folder: pass --data-dir, or set BUSRACE_DATA_DIR, XDG_DATA_HOME or HOME "
            "to an absolute path"};
}

}  // namespace br
