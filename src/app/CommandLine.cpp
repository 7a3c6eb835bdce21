/*
 * Turns argv into a LaunchOptions in three passes: CLI11 reads the flags, environment variables
 * fill in what the flags left empty, and the last checks refuse options that contradict one
 * another. The small functions at the top are the checks CLI11 runs on a flag's text; they return
 * an empty string to accept it and a message to refuse it. Some also change something: ParseSize
 * and ParseSeed store their result, and ModeName rewrites the text. The order of the later passes
 * matters, because they read and set the same headless flag.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "ads/ConfigServer.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "state/SceneNames.h"

namespace br {
namespace {

// "1280x720" -> width and height; CLI11 reports the flag when this throws.
std::string ParseSize(const std::string& text, LaunchOptions& options) {
    // The whole text must match, and at most five digits a side keeps std::stoi below from
    // overflowing.
    static const std::regex pattern("([0-9]{2,5})x([0-9]{2,5})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return "expected WIDTHxHEIGHT, e.g. 1280x720";
    const int width = std::stoi(match[1]);
    const int height = std::stoi(match[2]);
    // The pattern alone still lets through sizes such as 99x99 or 99999x99999. Nothing is stored
    // until this passes, so a refused size leaves the defaults in place.
    if (width < 320 || height < 240 || width > 16384 || height > 16384) {
        return "the size must be from 320x240 to 16384x16384";
    }
    options.width = width;
    options.height = height;
    options.sizeGiven = true;
    return {};
}

// A seed is any 64-bit unsigned whole number, written in decimal.
std::string ParseSeed(const std::string& text, std::optional<std::uint64_t>& seed) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces, takes no sign and stops at the first character that is not a
    // digit, so "12a" leaves stop short of end. 18446744073709551616 sets error instead.
    if (text.empty() || error != std::errc() || stop != end) {
        return "expected a whole number from 0 to 18446744073709551615";
    }
    seed = value;
    return {};
}

// A number from lowest to highest; NaN and infinities never pass.
CLI::Validator FiniteRange(double lowest, double highest) {
    // The bounds are captured by value because the validator outlives this call.
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // For empty text strtod leaves end on the terminator, which looks like a full parse,
            // hence the separate test. strtod also reads "nan" and "inf", and NaN would slip past
            // both comparisons, so isfinite must rule it out.
            if (text.empty() || *end != '\0' || !std::isfinite(value) || value < lowest ||
                value > highest) {
                return fmt::format("expected a number from {} to {}", lowest, highest);
            }
            return {};
        },
        "");
}

// A whole number from lowest to highest, said plainly when it is not one or out of range.
CLI::Validator WholeNumber(int lowest, int highest) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            int value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // A number too big for int is let through here, so that the next test can call it out
            // of range rather than not a number.
            if (text.empty() || stop != end || error == std::errc::invalid_argument) {
                return fmt::format("'{}' is not a number; expected {} to {}", text, lowest,
                                   highest);
            }
            // On overflow from_chars leaves value at 0. With the range 0 to 6, 99999999999 would
            // pass as 0 if error were not tested too.
            if (error != std::errc() || value < lowest || value > highest) {
                return fmt::format("{} is out of range; expected {} to {}", text, lowest, highest);
            }
            return {};
        },
        "");
}

// "single" or "race", in any case, handed on as the mode's number.
CLI::Validator ModeName() {
    // Takes the text by non-const reference, since the rewritten text is what CLI11 goes on to
    // convert: "Race" becomes "1" and "SINGLE" becomes "0".
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::string lower = text;
            // tolower is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes, so the characters go through unsigned char.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "single") {
                text = std::to_string(static_cast<int>(LaunchOptions::Mode::Single));
            } else if (lower == "race") {
                text = std::to_string(static_cast<int>(LaunchOptions::Mode::Race));
            } else {
                return "'" + text + "' is not a mode; expected single or race";
            }
            return {};
        },
        "");
}

std::string NotEmpty(const std::string& text) {
    return text.empty() ? "must not be empty" : std::string();
}

std::string LevelsFolder(const std::string& text) {
    if (text.empty()) return "must not be empty";
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a missing path and a plain
    // file get the same message.
    if (!std::filesystem::is_directory(text, error)) return "'" + text + "' is not a folder";
    return {};
}

// A replay file is written beside itself and renamed into place, so its folder must exist.
std::string WritableFile(const std::string& text) {
    if (text.empty()) return "must not be empty";
    const std::filesystem::path path(text);
    std::error_code error;
    // A path that does not exist yet is no folder, so a new file name passes.
    if (std::filesystem::is_directory(path, error)) return "'" + text + "' is a folder";
    // A bare name such as "race.json" has an empty parent path, which stands for the current
    // folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        return "the folder '" + folder.string() + "' does not exist";
    }
    return {};
}

}  // namespace

std::optional<LaunchOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    // Declared before app, which keeps references to these fields and writes to them while
    // parsing.
    LaunchOptions options;
    std::string size;
    CLI::App app{"Bus Race: drive a bus through traffic to the finish line", "busrace"};
    app.set_version_flag("--version", std::string("busrace ") + BUSRACE_VERSION);
    app.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s step");
    app.add_flag("--drive", options.drive,
                 "Automation driver: JSON Lines on standard input (implies --headless)");
    app.add_option("--data-dir", options.dataDir, "Folder for saved progress")
        ->type_name("DIR")
        ->check(NotEmpty);
    app.add_option("--levels", options.levels,
                   "Folder of track files 01.json to 15.json (also $BUSRACE_LEVELS)")
        ->type_name("DIR")
        ->check(LevelsFolder);
    // No variable is bound to this option; the check itself stores the seed.
    app.add_option("--seed", "Seed for the random numbers")
        ->type_name("N")
        ->check([&](const std::string& text) { return ParseSeed(text, options.seed); });
    app.add_flag("--offline", options.offline, "Never touch the network");
    app.add_option("--config-url", options.configUrl,
                   "Base address of the configuration server (else $BUSRACE_CONFIG_URL)")
        ->type_name("URL")
        ->check([](const std::string& url) { return ConfigServer::CheckBaseUrl(url); });
    app.add_option("--ads", options.ads,
                   "Sandbox ad networks' settings, KEY=VALUE,... (see docs/driver.md)")
        ->check([](const std::string& list) {
            // The list is only tried out on a throwaway here. GameApp applies the kept text later,
            // over defaults that depend on whether the run is headless.
            AdSandboxSettings::Both scratch;
            return AdSandboxSettings::Apply(list, scratch);
        });
    // Two plain flags, because options.fullscreen has a third state, unset, that must survive when
    // neither is given.
    bool wantFullscreen = false;
    bool wantWindowed = false;
    auto* fullscreen = app.add_flag("--fullscreen", wantFullscreen, "Borderless full screen");
    auto* windowed = app.add_flag("--windowed", wantWindowed, "In a window");
    fullscreen->excludes(windowed);
    // The text kept in size is not read again; width, height and sizeGiven are filled in by the
    // check.
    app.add_option("--size", size, "Window size, WIDTHxHEIGHT")
        ->type_name("WxH")
        ->check([&](const std::string& s) { return ParseSize(s, options); });
    app.add_option("--level", options.level, "Start this level (1 to 15)")
        ->type_name("N")
        ->check(WholeNumber(1, LevelCount));
    app.add_option("--bus", options.bus, "Drive this bus (0 to 6)")
        ->type_name("B")
        ->check(WholeNumber(0, BusCount - 1));
    app.add_option("--mode", options.mode, "Alone, or a race against the opponent bus")
        ->type_name("single|race")
        ->transform(ModeName());
    app.add_flag("--autoplay", options.autoplay, "The bus drives itself along the track");
    // Only emptiness is tested here. GameApp checks the name once the scenes are registered.
    app.add_option("--scene", options.scene,
                   "Start in this scene, such as MenuSample or AdsCheckPage (see README)")
        ->check(NotEmpty);
    auto* record = app.add_option("--record", options.record,
                                  "Record the race into a replay file (starts the race)")
                       ->type_name("FILE")
                       ->check(WritableFile);
    // The file is not opened here; GameApp::LoadReplay reads it and reports what is wrong with it.
    auto* replay = app.add_option("--replay", options.replay,
                                  "Play a replay file back headless and print its report")
                       ->type_name("FILE")
                       ->check(NotEmpty);
    replay->excludes(record);
    auto* screenshot =
        app.add_option("--screenshot", options.screenshot, "Write a PNG of the window and quit")
            ->type_name("FILE");
    // Giving --after without --screenshot is a parse error.
    app.add_option("--after", options.screenshotAfter, "Seconds before the screenshot")
        ->type_name("SECONDS")
        ->check(FiniteRange(0.0, 3600.0))
        ->needs(screenshot);
    app.add_option("--max-seconds", options.maxSeconds, "Headless play stops after this game time")
        ->type_name("SECONDS")
        ->check(FiniteRange(1.0, 86400.0));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "busrace: " << e.what() << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    // The flag wins over the variable. LevelsFolder refuses an empty --levels, so empty here means
    // the flag was not given; a variable set to nothing counts as unset.
    if (options.levels.empty()) {
        if (const char* variable = std::getenv(LevelsVariable); variable && *variable) {
            // CLI11 does not see this value, so the flag's check is run by hand and the message
            // names the variable.
            if (const std::string error = LevelsFolder(variable); !error.empty()) {
                std::cerr << "busrace: " << LevelsVariable << ": " << error << '\n';
                exitCode = 2;
                return std::nullopt;
            }
            options.levels = variable;
        }
    }
    if (options.configUrl.empty()) {
        const std::string variable(ConfigServer::EnvVariable);
        if (const char* url = std::getenv(variable.c_str()); url && *url) {
            if (const std::string error = ConfigServer::CheckBaseUrl(url); !error.empty()) {
                std::cerr << "busrace: " << variable << ": " << error << '\n';
                exitCode = 2;
                return std::nullopt;
            }
            options.configUrl = url;
        }
    }
    // Headless play without the driver is a race driven by the autopilot; other scenes need
    // the driver to be worked.
    if (options.headless && !options.drive && !options.scene.empty() &&
        options.scene != SceneNames::Race) {
        std::cerr << "busrace: --scene: headless play is a race; use --drive to run \""
                  << options.scene << "\"\n";
        exitCode = 2;
        return std::nullopt;
    }
    if (!options.replay.empty()) {
        // The replay is the whole race: who drives and where it runs come from the file.
        const char* clash = options.drive      ? "--drive"
                            : options.autoplay ? "--autoplay"
                            : !options.scene.empty() && options.scene != SceneNames::Race
                                ? "--scene"
                            : !options.screenshot.empty() ? "--screenshot"
                                                          : nullptr;
        if (clash) {
            std::cerr << "busrace: --replay: cannot be used with " << clash << '\n';
            exitCode = 2;
            return std::nullopt;
        }
        // With --drive already refused, this sends GameApp::Run to its headless branch, which
        // plays the replay.
        options.headless = true;
    }
    // With no scene given, --record is enough to start the race, since JumpsIntoRace counts it.
    if (!options.record.empty() && !options.scene.empty() && options.scene != SceneNames::Race) {
        std::cerr << "busrace: --record: records a race, not the scene \"" << options.scene
                  << "\"\n";
        exitCode = 2;
        return std::nullopt;
    }
    // At most one of the two is true, because the flags exclude each other.
    if (wantFullscreen) options.fullscreen = true;
    if (wantWindowed) options.fullscreen = false;
    // Set last, yet the scene check above still lets driven runs through, as it tests drive
    // itself.
    if (options.drive) options.headless = true;
    exitCode = 0;
    return options;
}

}  // namespace br
