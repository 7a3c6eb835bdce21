#pragma once

#include "EngineTest.h"

// The base of every test of the game's own classes and scenes: an EngineTest whose reset
// also covers the game's process-wide values (the choices carried between scenes, the race's
// hooks), registered once while they still hold their launch values.
class GameTest : public EngineTest {
protected:
    explicit GameTest(float frameDelta = br::HeadlessRunner::DefaultDelta);
};
