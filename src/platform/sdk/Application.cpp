/*
 * Keeps the identifier and a quit flag for the whole process. Quit only raises the flag, and
 * reading it through quitRequested does not lower it; CancelQuit does.
 */
#include "platform/sdk/Application.h"

namespace br {
namespace {

std::string& Identifier() {
    static std::string identifier;
    return identifier;
}

bool& QuitFlag() {
    static bool quit = false;
    return quit;
}

}  // namespace

const std::string& Application::identifier() {
    return Identifier();
}

void Application::SetIdentifier(std::string identifier) {
    Identifier() = std::move(identifier);
}

void Application::Quit() {
    QuitFlag() = true;
}

bool Application::quitRequested() {
    return QuitFlag();
}

void Application::CancelQuit() {
    QuitFlag() = false;
}

}  // namespace br
