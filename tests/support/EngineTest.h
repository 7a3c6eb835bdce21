#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/HeadlessRunner.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/EngineServices.h"

namespace br {
class Window;
}  // namespace br

// The base of every test that runs the engine. It starts the engine's systems the way a run
// does (scripted input, no window, silent sound) and puts the whole process back as at launch
// before and after each test with Engine::Reset, which is all a test needs for a clean start.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(float frameDelta = br::HeadlessRunner::DefaultDelta);
    ~EngineTest() override;

    void SetUp() override;
    void TearDown() override;

    // Starts the systems again drawing into `window` (its GL context current), as a windowed
    // run does but without sound, until TearDown; the window must outlive it.
    void DrawInto(br::Window& window);
    br::EngineServices& services() { return *services_; }

    br::ScriptedInput script;
    br::HeadlessRunner runner;

private:
    std::unique_ptr<br::EngineServices> services_;
    bool windowed_ = false;
};
