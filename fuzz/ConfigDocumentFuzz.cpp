// Fuzz target: any text as a configuration document, applied to the ad manager as both the
// common and the games document, then a few interstitial turns over whatever rotation, page
// switches and gap it left behind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/AdManager.h"
#include "ads/ConfigDocument.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/xml/XmlDocument.h"

namespace {

br::AdManager& Manager() {
    static br::AdManager* manager = [] {
        br::Log::SetSink([](br::Log::Level, std::string_view) {});
        return br::GameObject::Create("AdManager")->AddComponent<br::AdManager>();
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    br::XmlDocument document;
    if (!document.Parse(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    br::AdManager& ads = Manager();
    // Appended to, never replaced: keep it from growing across inputs.
    ads.WatchToUnlockPopIn_Upgrade.clear();
    const br::ConfigDocument::Outcome common =
        br::ConfigDocument::ApplyCommon(document.Root(), ads);
    if (common.complete != common.error.empty()) __builtin_trap();
    const br::ConfigDocument::Outcome games =
        br::ConfigDocument::ApplyGames(document.Root(), "com.example.busrace", ads);
    if (games.complete != games.error.empty()) __builtin_trap();
    if (ads.AdInPages.size() != br::ConfigDocument::PageSwitchCount) __builtin_trap();
    for (int turn = 0; turn < 3; ++turn) {
        ads.RequestAdWithDelay();
        ads.ShowAd();
        ads.RunActions(br::PageType::Upgrade, turn, 0);
    }
    return 0;
}
