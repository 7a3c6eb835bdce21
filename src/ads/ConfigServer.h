#pragma once

#include <string>
#include <string_view>

#include "ads/GameCategory.h"

namespace br {

// Where the two configuration documents are served: BASE/allcomman.xml and
// BASE/games/<category file>. The base address comes from --config-url or
// BUSRACE_CONFIG_URL; without one nothing is fetched and the built-in settings apply.
class ConfigServer {
public:
    static inline std::string BaseUrl;

    static constexpr std::string_view EnvVariable = "BUSRACE_CONFIG_URL";
    static constexpr std::string_view CommonFile = "allcomman.xml";
    static constexpr std::string_view GamesFolder = "games";

    // Empty without a base address.
    static std::string CommonDocumentUrl();
    // Empty without a base address or for a category outside the enumeration.
    static std::string GamesDocumentUrl(GameCategory category);
    // Why `url` cannot serve as the base address, or empty when it can: only http and https.
    static std::string CheckBaseUrl(std::string_view url);

    ConfigServer() = delete;
};

}  // namespace br
