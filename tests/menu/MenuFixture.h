#pragma once

#include "GameTest.h"

// A fresh engine with scripted input for every test, stepped at 60 frames a second, with
// saved data in memory only and every launch value restored.
class MenuFixture : public GameTest {
protected:
    void SetUp() override;
};
