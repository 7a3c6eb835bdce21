/*
 * Keeps one process-wide identifier string, built on first use.
 */
#include "platform/sdk/Application.h"

namespace br {
namespace {

std::string& Identifier() {
    static std::string identifier;
    return identifier;
}

}  // namespace

const std::string& Application::identifier() {
    return Identifier();
}

// References already obtained from identifier() see the new value.
void Application::SetIdentifier(std::string identifier) {
    Identifier() = std::move(identifier);
}

}  // namespace br
