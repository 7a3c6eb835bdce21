/*
 * Registers the game's values once, however many fixtures are built.
 */
#include "GameTest.h"

#include "scenes/GameStatics.h"

GameTest::GameTest(float frameDelta) : EngineTest(frameDelta) {
    static const bool registered = (br::GameStatics::RegisterAll(), true);
    (void)registered;
}
