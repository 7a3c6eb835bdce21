/*
 * Turns two fetched XML documents into ad settings, and those settings into pictures. Start
 * launches a routine for each document; the reply passes through Fetch and ReadReply to a Read
 * method, which fills the AdManager and then starts the downloads it names. The menu and exit
 * pictures load independently, while the more-games pictures form a chain in which a finished slot
 * starts the next through NextMGIndex. Replies arrive on later frames, so their callbacks look the
 * AdManager up again. A document that cannot be fetched or parsed is logged and changes no
 * setting.
 */
#include "ads/XMLReader.h"

#include <chrono>
#include <cmath>

#include "ads/AdManager.h"
#include "ads/ConfigDocument.h"
#include "ads/WelcomeGiftPage.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"
#include "platform/sdk/Application.h"
#include "platform/xml/XmlDocument.h"
#include "promo/ExitPopUp.h"
#include "promo/LCMoreGames.h"
#include "promo/MenuAdPage.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

// These two names serve log lines only; the addresses fetched come from the AdManager.
constexpr std::string_view CommonDocument = "allcomman.xml";
constexpr std::string_view GamesDocument = "games document";

// The document element of a finished fetch, or an invalid element after a log line naming the
// document and what went wrong.
XmlElement ReadReply(const WebRequest& request, std::string_view document,
                     std::string_view rootName) {
    if (!request.Succeeded()) {
        Log::Errorf("--- {} not loaded: {}", document, request.Error());
        return {};
    }
    XmlDocument parsed;
    if (!parsed.Parse(request.Text())) {
        Log::Error("exception ex=" + parsed.Error() + " (" + std::string(document) + ")");
        return {};
    }
    // A reply can be well-formed XML of another kind, such as an error page, so the element name
    // is checked before any setting is read from it.
    XmlElement root = parsed.Root();
    if (root.Name() != rootName) {
        Log::Errorf("exception ex=document element is <{}>, expected <{}> ({})", root.Name(),
                    rootName, document);
        return {};
    }
    return root;
}

// The picture a finished download yields; empty, after a log line, when there is none.
Sprite ReadPicture(const WebRequest& request) {
    if (!request.Succeeded()) {
        Log::Errorf("--- picture not loaded: {}", request.Error());
        return {};
    }
    PictureDecoder::Result decoded = PictureDecoder::Decode(request.Bytes());
    if (!decoded) {
        Log::Errorf("--- picture from {} not shown: {}", request.Url(), decoded.error);
        return {};
    }
    return Sprite{{}, std::move(decoded.texture)};
}

// Zero, negative, infinite and NaN values all become 1 ms, because converting a non-finite float
// to an integer is undefined. Other values are cut to whole milliseconds: 5.0 gives 5000 and
// 0.0025 gives 2.
std::chrono::milliseconds Milliseconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return std::chrono::milliseconds(1);
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
}

}  // namespace

void XMLReader::Reflect(FieldVisitor& visitor) {
    visitor.Visit("NextMGIndex", NextMGIndex);
    visitor.Visit("ConnectTimeoutSeconds", ConnectTimeoutSeconds);
    visitor.Visit("TotalTimeoutSeconds", TotalTimeoutSeconds);
    visitor.Visit("StallBytesPerSecond", StallBytesPerSecond);
    visitor.Visit("StallSeconds", StallSeconds);
}

const OperationTable& XMLReader::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<XMLReader>({
            {"ReadAllCommonXmlData", &XMLReader::ReadAllCommonXmlData},
            {"ReadMenuAdXmlData", &XMLReader::ReadMenuAdXmlData},
        });
        t.Add("IsFoundMGLink", &XMLReader::IsFoundMGLink);
        return t;
    }();
    return table;
}

void XMLReader::ApplyLimits(WebRequest& request, std::size_t maxBytes) const {
    request.SetConnectTimeout(Milliseconds(ConnectTimeoutSeconds));
    request.SetTimeout(Milliseconds(TotalTimeoutSeconds));
    request.SetStallLimit(StallBytesPerSecond, std::chrono::seconds(StallSeconds));
    request.SetMaxResponseBytes(maxBytes);
}

void XMLReader::Start() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // Only the case of two empty addresses ends here. With one address set both routines are
    // started, and the one without an address returns empty at its own check.
    if (ads->AllCommonUrl.empty() && ads->MenuAdUrl.empty()) {
        Log::Info(
            "--- no configuration server (--config-url or BUSRACE_CONFIG_URL): the built-in "
            "ad settings apply");
        return;
    }
    StartCoroutine(LoadAllCommonXML());
    StartCoroutine(LoadMenuAdXML());
}

// The parameters are taken by value so that the coroutine frame owns them across the wait, when
// the caller's strings may have changed. The callback runs for failed requests too, so it has to
// test the reply itself.
Routine XMLReader::Fetch(std::string url, std::size_t maxBytes,
                         std::function<void(const WebRequest&)> done) {
    WebRequest request(std::move(url));
    // The limits are set before the request starts, so they apply to the whole transfer.
    ApplyLimits(request, maxBytes);
    request.Start();
    co_await WaitForRequest(request);
    done(request);
}

// This is an ordinary function, not a coroutine: its checks run at the moment of the call, and it
// returns either an empty Routine or the one made by Fetch.
Routine XMLReader::LoadAllCommonXML() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return {};
    if (!ads->isWifi_OR_Data_Availble()) {
        Log::Info("Network Issue while Loading ALL XML");
        return {};
    }
    if (ads->AllCommonUrl.empty()) return {};
    return Fetch(ads->AllCommonUrl, DocumentMaxBytes, [this](const WebRequest& reply) {
        MainNode = ReadReply(reply, CommonDocument, "GameData");
        if (MainNode) ReadAllCommonXmlData();
    });
}

Routine XMLReader::LoadMenuAdXML() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return {};
    if (!ads->isWifi_OR_Data_Availble()) {
        Log::Info("Network Issue while Loading ALL XML 2");
        return {};
    }
    if (ads->MenuAdUrl.empty()) return {};
    return Fetch(ads->MenuAdUrl, DocumentMaxBytes, [this](const WebRequest& reply) {
        MainMenuAdNode = ReadReply(reply, GamesDocument, "games");
        if (MainMenuAdNode) ReadMenuAdXmlData();
    });
}

void XMLReader::ReadAllCommonXmlData() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !MainNode) return;
    const ConfigDocument::Outcome outcome = ConfigDocument::ApplyCommon(MainNode, *ads);
    // Stored before the completeness test, so the element is kept even when reading stopped at a
    // later setting. When the document has none, the previous node stays.
    if (outcome.moreGames) MoreGamesNode = outcome.moreGames;
    if (!outcome.complete) {
        Log::Errorf("--- {}: reading stopped, {}; the later settings keep their values",
                    CommonDocument, outcome.error);
        return;
    }
    Log::Infof("--- {} applied", CommonDocument);
    // The picture chain begins at slot 0, and only after the whole document was applied; later
    // slots are started by StartNextImage.
    if (!ads->MgImgLinkList.empty()) StartCoroutine(DownloadImg(ads->MgImgLinkList[0], 0));
}

void XMLReader::ReadMenuAdXmlData() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !MainMenuAdNode) return;
    const ConfigDocument::Outcome outcome =
        ConfigDocument::ApplyGames(MainMenuAdNode, Application::identifier(), *ads);
    // An incomplete read ends here, so neither the menu picture nor the exit picture is requested.
    if (!outcome.complete) {
        Log::Errorf("--- {}: reading stopped, {}", GamesDocument, outcome.error);
        return;
    }
    Log::Infof("--- {} applied", GamesDocument);
    if (!ads->MenuAdImgLink.empty()) StartCoroutine(LoadMenuAd());
    if (!ads->ExitAdImgLink.empty()) StartCoroutine(LoadExitAd());
}

Routine XMLReader::LoadMenuAd() {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return {};
    return Fetch(ads->MenuAdImgLink, PictureMaxBytes, [](const WebRequest& reply) {
        AdManager* manager = AdManager::instance.Get();
        Sprite picture = ReadPicture(reply);
        // Without a usable picture the stored one is left alone, and the step to the menu further
        // down is skipped as well.
        if (!manager || picture.empty()) return;
        manager->menuAdImg = std::move(picture);
        if (MenuAdPage* page = MenuAdPage::instance.Get()) page->SetMenuAdTexture();
        // A returning player who has taken the welcome gift goes on to the menu at once.
        const WelcomeGiftPage* welcome = WelcomeGiftPage::instance.Get();
        const bool welcomeShowing = welcome && welcome->IsShowing();
        if (!welcomeShowing &&
            PrefsStore::GetString(PrefKeys::IsGotWelcomeGift, "false") == "true") {
            manager->StartCoroutine(manager->OpenMenuScene(0.0f, true));
        }
    });
}

Routine XMLReader::LoadExitAd() {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return {};
    return Fetch(ads->ExitAdImgLink, PictureMaxBytes, [](const WebRequest& reply) {
        AdManager* manager = AdManager::instance.Get();
        Sprite picture = ReadPicture(reply);
        if (!manager || picture.empty()) return;
        manager->ExitAdImg = std::move(picture);
        if (ExitPopUp* exit = ExitPopUp::instance.Get()) exit->SetMenuAdTexture();
    });
}

// One picture at a time, so a repeated address is fetched once and NextMGIndex can be one
// field. The chain stops when the next index reaches the number of store links.
Routine XMLReader::DownloadImg(std::string url, int Index) {
    AdManager* ads = AdManager::instance.Get();
    // The bound is the list of picture slots, since that is what gets written. An index outside it
    // ends the chain without touching NextMGIndex.
    if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgList.size())) return {};
    const int found = IsFoundMGLink(Index);
    NextMGIndex = Index + 1;
    // A repeated address reuses the earlier picture. With addresses A, B, A, C that all load,
    // slots 0 and 1 are fetched, slot 2 copies slot 0 and slot 3 is fetched.
    if (found != -1) {
        ads->MgImgList[static_cast<std::size_t>(Index)] =
            ads->MgImgList[static_cast<std::size_t>(found)];
        StartNextImage();
        return {};
    }
    return Fetch(std::move(url), PictureMaxBytes, [this, Index](const WebRequest& reply) {
        AdManager* manager = AdManager::instance.Get();
        // The slot list may have changed length during the wait, so the index is tested again
        // before the write.
        if (!manager || Index >= static_cast<int>(manager->MgImgList.size())) return;
        // The slot takes whatever the reply yields; a picture that does not decode stays absent.
        manager->MgImgList[static_cast<std::size_t>(Index)] = ReadPicture(reply);
        StartNextImage();
        LCMoreGames* panel = LCMoreGames::instance.Get();
        const int slots = static_cast<int>(manager->MgImgList.size());
        if (panel && !panel->IsCreatedMGList && NextMGIndex >= slots) panel->CreateMGList(slots);
    });
}

void XMLReader::StartNextImage() {
    const AdManager* ads = AdManager::instance.Get();
    // The chain ends at the shorter of the two lists: with 5 store links and 3 picture addresses,
    // index 2 is the last one started.
    if (!ads || NextMGIndex >= static_cast<int>(ads->MgLinkToList.size()) ||
        NextMGIndex >= static_cast<int>(ads->MgImgLinkList.size())) {
        return;
    }
    // DownloadImg does its checks while this argument is evaluated, so NextMGIndex may already
    // have moved on when this call returns. A run of repeated addresses is copied in nested calls.
    StartCoroutine(
        DownloadImg(ads->MgImgLinkList[static_cast<std::size_t>(NextMGIndex)], NextMGIndex));
}

int XMLReader::IsFoundMGLink(int Index) {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || Index < 0 || Index >= static_cast<int>(ads->MgImgLinkList.size())) return -1;
    const std::string& address = ads->MgImgLinkList[static_cast<std::size_t>(Index)];
    // The address and picture lists can differ in length, and the loop reads both, so it stays
    // within the shorter.
    const std::size_t slots = std::min(ads->MgImgLinkList.size(), ads->MgImgList.size());
    for (std::size_t i = 0; i < slots; ++i) {
        if (static_cast<int>(i) == Index) continue;
        // An empty slot does not count as a match. If the first download of an address failed, a
        // later slot with that address tries it again.
        if (ads->MgImgLinkList[i] == address && !ads->MgImgList[i].empty()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace br
