/*
 * Clears the registered scenes after the base set-up, so tests register their own.
 */
#include "MenuFixture.h"

#include "platform/core/Engine.h"

void MenuFixture::SetUp() {
    GameTest::SetUp();
    br::Engine::Get().UnregisterAllScenes();
}
