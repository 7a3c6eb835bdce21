// Parsing and applying a common configuration document of 1 MiB, the reader's size cap: the
// whole of what a hostile or bloated server can make the main loop do in one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "ads/AdManager.h"
#include "ads/ConfigDocument.h"
#include "ads/XMLReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/xml/XmlDocument.h"

namespace br {
namespace {

// A list of `count` numbers joined by '_'.
std::string NumberList(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += '_';
        list += std::to_string(1 + i % 15);
    }
    return list;
}

// Every element the reader reads, with long lists, behind a crowd of elements it skips, so
// each lookup scans and each list parses many items; padded to exactly the size cap.
std::string MegabyteDocument() {
    std::string text = "<?xml version=\"1.0\"?>\n<GameData>\n";
    for (int i = 0; i < 4000; ++i) {
        text += "  <Unused index=\"" + std::to_string(i) +
                "\" note=\"padding before the settings\"/>\n";
    }
    text += "  <PopUpLvls RateInLvls=\"" + NumberList(80000) + "\" ShareInLvls=\"" +
            NumberList(40000) + "\" GiftInLvls=\"" + NumberList(40000) + "\" GiftCoins=\"500\"/>\n";
    text += "  <Coins RateCoins=\"500\" ShareCoins=\"300\"/>\n";
    text += "  <WatchToUnlockPop sessions=\"" + NumberList(20000) + "\"/>\n";
    text += "  <AdType RotationType=\"" + NumberList(40000) + "\" RotationRewardType=\"" +
            NumberList(40000) + "\"/>\n";
    text += "  <Desc RateDesc=\"" + std::string(20000, 'r') + "\" ShareDesc=\"" +
            std::string(20000, 's') + "\"/>\n";
    text +=
        "  <Addelay lcaddelay=\"1.5\" lfaddelay=\"1\" prelfdelay=\"0\" upldelay=\"2\" "
        "Addelay=\"60\"/>\n";
    text += "  <shareLink urlFB=\"https://example.com/busrace\"/>\n";
    text += "  <AdIn pages=\"1_2_3_4_5_6\"/>\n";
    text += "  <moregames IsMgOn=\"1\"";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        text += " mgImgLink" + n + "=\"https://example.com/more/" + n + ".png\" mgLinkto" + n +
                "=\"https://example.com/games/" + n + "\"";
    }
    text += "/>\n";
    const std::string end = "</GameData>\n";
    const std::size_t target = XMLReader::DocumentMaxBytes - end.size() - 8;
    if (text.size() < target) text += "<!--" + std::string(target - text.size() - 7, '-') + "-->";
    return text + end;
}

void BM_ParseAndApplyMegabyteCommonDocument(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine::Get().Reset();
    AdManager* ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
    const std::string text = MegabyteDocument();
    bool complete = true;
    for (auto _ : state) {
        ads->WatchToUnlockPopIn_Upgrade.clear();
        XmlDocument document;
        document.Parse(text);
        const ConfigDocument::Outcome outcome = ConfigDocument::ApplyCommon(document.Root(), *ads);
        complete = complete && outcome.complete;
        benchmark::DoNotOptimize(ads->RatingPopInLevels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
    state.counters["rating_levels"] = static_cast<double>(ads->RatingPopInLevels.size());
    if (!complete) state.SkipWithError("the document did not apply completely");
    Engine::Get().Reset();
}
BENCHMARK(BM_ParseAndApplyMegabyteCommonDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace br

BENCHMARK_MAIN();
