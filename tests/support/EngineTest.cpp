#include "EngineTest.h"

#include <vector>

#include "platform/core/Engine.h"

EngineTest::EngineTest(float frameDelta)
    : runner(frameDelta), services_(std::make_unique<br::EngineServices>(&script)) {}

EngineTest::~EngineTest() = default;

void EngineTest::SetUp() {
    br::Engine::Get().Reset();
}

void EngineTest::TearDown() {
    // Objects go while the systems (and a window's GL context) still exist; the window's
    // systems go before the window does.
    br::Engine::Get().Reset();
    if (windowed_) {
        services_.reset();
        services_ = std::make_unique<br::EngineServices>(&script);
        windowed_ = false;
    }
}

void EngineTest::DrawInto(br::Window& window) {
    services_.reset();
    services_ = std::make_unique<br::EngineServices>(
        &script, &window, std::vector<br::EngineSystem*>{}, br::EngineServices::Sound::Silent);
    windowed_ = true;
}
