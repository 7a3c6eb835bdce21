// Fuzz target: lines of the automation driver, answered by the real game in a race on level 1,
// the scene with the most objects, components and fields to reach. Each input is split into
// lines; every line must get exactly one JSON reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/AutomationDriver.h"
#include "app/DriverInputPump.h"
#include "app/DriverRaceCommands.h"
#include "app/DriverUiCommands.h"
#include "content/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/net/OfflineMode.h"
#include "platform/services/EngineServices.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "state/SceneNames.h"

namespace {

struct Game {
    br::DriverInputPump input;
    br::EngineServices services{&input.source(), nullptr, {&input}};
    br::HeadlessRunner runner;
    std::unique_ptr<br::AutomationDriver> driver;

    Game() {
        br::OfflineMode::Set(true);
        br::GameStatics::RegisterAll();
        br::GameScenes::RegisterAll();
        br::SoundBank::Load();
        driver = std::make_unique<br::AutomationDriver>(runner);
        br::DriverUiCommands::Register(*driver, input);
        br::DriverRaceCommands::Register(*driver);
        // The driver logs to standard error; the fuzzer's output stays readable without it.
        br::Log::SetSink([](br::Log::Level, std::string_view) {});
        br::Engine::Get().LoadSceneNow(br::SceneNames::Race);
        // The game empties the engine before it ends, as here, where the fuzzer ends the
        // process: the scene must go before the statics its components are listed in.
        std::atexit([] { br::Engine::Get().Reset(); });
    }
};

// Requests that only cost time are skipped: long steps run the same frame code again and again,
// and a scene load rebuilds every track (the load path has its own tests).
bool TooSlow(std::string_view line) {
    const nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object()) return false;
    const nlohmann::json cmd = request.value("cmd", nlohmann::json());
    if (cmd == "load") return true;
    if (cmd != "step") return false;
    const auto frames = request.find("frames");
    const auto seconds = request.find("seconds");
    return (frames != request.end() && frames->is_number() && frames->get<double>() > 2.0) ||
           (seconds != request.end() && seconds->is_number() && seconds->get<double>() > 0.04);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and never torn down: the engine outlives every input, and the fuzzer may end
    // the process at any point.
    static Game& game = *new Game;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        if (TooSlow(line)) continue;
        const nlohmann::json reply = nlohmann::json::parse(game.driver->HandleLine(line));
        if (!reply.is_object() || !reply.contains("ok")) __builtin_trap();
    }
    return 0;
}
