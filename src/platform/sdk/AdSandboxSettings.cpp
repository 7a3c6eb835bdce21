/*
 * Turns launch options written as text into settings for both networks. Apply cuts the list into
 * pairs, ApplyOne finds the key in one table, and that entry's setter parses the value into its
 * field. A parser returns an empty string on success and otherwise says what it expected, leaving
 * the field untouched; ApplyOne adds the key and value to that message. Launch and SetLaunch copy
 * the pair of settings from and to the networks' static launch settings.
 */
#include "platform/sdk/AdSandboxSettings.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "platform/sdk/AdNames.h"

namespace br {
namespace {

// One hour; a longer latency is refused, not cut down to this.
constexpr float MaxLatency = 3600.0f;

std::string ParseBool(std::string_view text, bool& value) {
    if (AdNames::SameIgnoringCase(text, "true")) {
        value = true;
    } else if (AdNames::SameIgnoringCase(text, "false")) {
        value = false;
    } else {
        return "expected true or false";
    }
    return {};
}

std::string ParseSeconds(std::string_view text, float& value) {
    // strtod needs a terminated string, and a view into the middle of the list has no terminator
    // of its own.
    const std::string copy(text);
    char* end = nullptr;
    const double seconds = std::strtod(copy.c_str(), &end);
    // Text left after the number is refused, so "1.5" passes and "1.5s" does not. Empty text needs
    // its own test, as strtod then leaves end on the terminator. So does "nan", which would slip
    // through both range comparisons.
    if (copy.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > MaxLatency) {
        return fmt::format("expected seconds from 0 to {}", MaxLatency);
    }
    value = static_cast<float>(seconds);
    return {};
}

std::string ParseViewer(std::string_view text, AdViewer& value) {
    const auto viewer = AdViewerNamed(text);
    if (!viewer) return "expected ClosesItself, Waits or ClosesEarly";
    value = *viewer;
    return {};
}

std::string ParseResult(std::string_view text, AdShowResult& value) {
    const auto result = AdShowResultNamed(text);
    if (!result) return "expected Finished, Skipped or Failed";
    value = *result;
    return {};
}

using Setter = std::function<std::string(std::string_view, AdSandboxSettings::Both&)>;

struct Key {
    const char* name;
    Setter set;
};

const std::vector<Key>& AllKeys() {
    using Both = AdSandboxSettings::Both;
    // The order here is the order Keys() returns, and a new setting needs only its own entry.
    static const std::vector<Key> keys = {
        {"one.LoadSucceeds",
         [](std::string_view v, Both& s) { return ParseBool(v, s.one.LoadSucceeds); }},
        {"one.LoadLatency",
         [](std::string_view v, Both& s) { return ParseSeconds(v, s.one.LoadLatency); }},
        {"one.Viewer", [](std::string_view v, Both& s) { return ParseViewer(v, s.one.Viewer); }},
        {"two.Supported",
         [](std::string_view v, Both& s) { return ParseBool(v, s.two.Supported); }},
        {"two.Ready", [](std::string_view v, Both& s) { return ParseBool(v, s.two.Ready); }},
        {"two.LoadLatency",
         [](std::string_view v, Both& s) { return ParseSeconds(v, s.two.LoadLatency); }},
        {"two.ShowResult",
         [](std::string_view v, Both& s) { return ParseResult(v, s.two.ShowResult); }},
        {"two.Viewer", [](std::string_view v, Both& s) { return ParseViewer(v, s.two.Viewer); }},
    };
    return keys;
}

}  // namespace

std::string AdSandboxSettings::ApplyOne(std::string_view key, std::string_view value,
                                        Both& settings) {
    for (const Key& candidate : AllKeys()) {
        // Keys must match letter for letter, unlike the words true and false.
        if (key != candidate.name) continue;
        const std::string error = candidate.set(value, settings);
        if (error.empty()) return {};
        return fmt::format("{}: {}, not '{}'", key, error, value);
    }
    return fmt::format("unknown key '{}', expected one.X or two.X of docs/driver.md", key);
}

std::string AdSandboxSettings::Apply(std::string_view list, Both& settings) {
    if (list.empty()) return "expected KEY=VALUE pairs separated by commas";
    std::size_t start = 0;
    // The equality makes a trailing comma an error: "two.Ready=true," has 15 characters, so start
    // becomes 15 and one last, empty pair is read and refused. Without that comma start becomes 15
    // for a size of 14, and the loop ends.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view pair = list.substr(start, comma - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return fmt::format("'{}' is not KEY=VALUE", pair);
        }
        // A key given twice is applied twice, so the later value wins.
        const std::string error =
            ApplyOne(pair.substr(0, equals), pair.substr(equals + 1), settings);
        if (!error.empty()) return error;
        start = comma + 1;
    }
    return {};
}

std::vector<std::string> AdSandboxSettings::Keys() {
    std::vector<std::string> names;
    for (const Key& key : AllKeys()) names.emplace_back(key.name);
    return names;
}

AdSandboxSettings::Both AdSandboxSettings::Launch() {
    return Both{AdNetworkOne::launchSettings, AdNetworkTwo::launchSettings};
}

void AdSandboxSettings::SetLaunch(const Both& settings) {
    AdNetworkOne::launchSettings = settings.one;
    AdNetworkTwo::launchSettings = settings.two;
}

}  // namespace br
