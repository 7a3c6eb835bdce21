/*
 * Builds the addresses of the two configuration documents from the shared base address and checks
 * a candidate for that base. Both builders trim the base on each call and return an empty string
 * when nothing is left of it.
 */
#include "ads/ConfigServer.h"

namespace br {
namespace {

// The base without its trailing slashes, so the documents never get a doubled one.
std::string_view Trimmed(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return base;
}

}  // namespace

std::string ConfigServer::CommonDocumentUrl() {
    const std::string_view base = Trimmed(BaseUrl);
    if (base.empty()) return {};
    return std::string(base) + "/" + std::string(CommonFile);
}

std::string ConfigServer::GamesDocumentUrl(GameCategory category) {
    const std::string_view base = Trimmed(BaseUrl);
    const std::string_view file = GameCategoryFile(category);
    if (base.empty() || file.empty()) return {};
    return std::string(base) + "/" + std::string(GamesFolder) + "/" + std::string(file);
}

std::string ConfigServer::CheckBaseUrl(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The comparison is case-sensitive, and the length test refuses a bare scheme; what
        // follows the scheme is not examined.
        if (url.substr(0, scheme.size()) == scheme && url.size() > scheme.size()) return {};
    }
    return "must start with http:// or https:// and name a server";
}

}  // namespace br
