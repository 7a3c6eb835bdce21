/*
 * Reads the common and the games configuration documents and writes their values into the ad
 * manager. Each Read function handles one element, writes values as they parse and returns false
 * at the first problem, which the shared Reading object keeps as text. ApplyCommon chains these
 * functions in a fixed order, so one failure leaves all later settings alone. ApplyGames picks a
 * single entry and copies its menu and exit links. Both report through an Outcome.
 */
#include "ads/ConfigDocument.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ads/AdManager.h"
#include "ads/ConfigSyntax.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace br {
namespace {

// Reads required and optional values and remembers the first thing that went wrong, so each
// step of a document can stop at it.
class Reading {
public:
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    XmlElement Element(const XmlElement& parent, std::string_view name) {
        XmlElement element = parent.Child(name);
        if (!element) Fail("element \"" + std::string(name) + "\" is missing");
        return element;
    }

    std::optional<std::string> Text(const XmlElement& element, std::string_view attribute) {
        // Only an absent attribute fails here; an empty value is passed on, and the number and
        // list parsers reject it themselves.
        std::optional<std::string> value = element.Attribute(attribute);
        if (!value) Fail(Where(element, attribute) + " is missing");
        return value;
    }

    bool Int(const XmlElement& element, std::string_view attribute, int& out) {
        const std::optional<std::string> text = Text(element, attribute);
        if (!text) return false;
        const std::optional<std::int32_t> value = ConfigSyntax::ParseInt(*text);
        if (!value)
            return Fail(Where(element, attribute) + ": \"" + *text + "\" is not a whole number");
        // Written only after a successful parse, so a missing or malformed attribute leaves the
        // caller's setting unchanged.
        out = *value;
        return true;
    }

    bool Number(const XmlElement& element, std::string_view attribute, float& out) {
        const std::optional<std::string> text = Text(element, attribute);
        if (!text) return false;
        const std::optional<float> value = ConfigSyntax::ParseNumber(*text);
        if (!value) return Fail(Where(element, attribute) + ": \"" + *text + "\" is not a number");
        out = *value;
        return true;
    }

    // Appends the list's items one by one as they parse.
    bool AppendList(const XmlElement& element, std::string_view attribute, std::vector<int>& list) {
        const std::optional<std::string> text = Text(element, attribute);
        return text && Parse(element, attribute, *text, list);
    }

    // Empties the list first, then appends as above.
    bool ReplaceList(const XmlElement& element, std::string_view attribute,
                     std::vector<int>& list) {
        const std::optional<std::string> text = Text(element, attribute);
        if (!text) return false;
        // Cleared only once the attribute is known to exist: a missing one keeps the old list,
        // while an empty or malformed one has already lost it.
        list.clear();
        return Parse(element, attribute, *text, list);
    }

    bool Fail(std::string problem) {
        // Only the first problem is kept, since it is the one that stopped the reading. The false
        // result lets callers fail and return in one statement.
        if (error_.empty()) error_ = std::move(problem);
        return false;
    }

    static std::string Where(const XmlElement& element, std::string_view attribute) {
        return "\"" + element.Name() + "\" attribute \"" + std::string(attribute) + "\"";
    }

private:
    bool Parse(const XmlElement& element, std::string_view attribute, const std::string& text,
               std::vector<int>& list) {
        // The callback accepts every value, so the list length is unlimited here and only a piece
        // that is no whole number can stop it.
        const std::string problem = ConfigSyntax::ParseIntList(text, [&list](int, int value) {
            list.push_back(value);
            return true;
        });
        if (!problem.empty()) return Fail(Where(element, attribute) + ": " + problem);
        return true;
    }

    std::string error_;
};

// A gift amount: the base plus 100 to 900 in steps of 100, kept within 32 bits.
int GiftAmount(int giftCoins) {
    // Random::Range excludes its upper bound for integers, so the factor is 1 to 9: a base of 500
    // with a draw of 3 gives 800. The sum is made in 64 bits because a base near the 32-bit limit
    // would overflow before the clamp could act.
    const std::int64_t amount = std::int64_t{giftCoins} + 100LL * Random::Range(1, 10);
    return static_cast<int>(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool ReadPopUpLevels(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement popUps = r.Element(data, "PopUpLvls");
    if (!popUps || !r.ReplaceList(popUps, "RateInLvls", ads.RatingPopInLevels) ||
        !r.ReplaceList(popUps, "ShareInLvls", ads.SharingPopInLevels)) {
        return false;
    }
    // Gift settings are optional as a group: without GiftInLvls the old levels and amounts stay,
    // but with it GiftCoins becomes required.
    if (!popUps.HasAttribute("GiftInLvls")) return true;
    int giftCoins = 0;
    if (!r.ReplaceList(popUps, "GiftInLvls", ads.GiftPopInLevels) ||
        !r.Int(popUps, "GiftCoins", giftCoins)) {
        return false;
    }
    Log::Infof("--- gift box base amount {}", giftCoins);
    // The old amounts go only after both gift attributes have parsed. Each of the new ones is
    // drawn separately, so equal amounts can occur.
    ads.GiftBoxCoinsList.clear();
    for (int i = 0; i < ConfigDocument::GiftAmountCount; ++i) {
        ads.GiftBoxCoinsList.push_back(GiftAmount(giftCoins));
    }
    return true;
}

bool ReadCoins(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement coins = r.Element(data, "Coins");
    // The && order matters: a bad ShareCoins still leaves the new RateCoins in place.
    return coins && r.Int(coins, "RateCoins", ads.RateCoins) &&
           r.Int(coins, "ShareCoins", ads.ShareCoins);
}

bool ReadWatchToUnlock(Reading& r, const XmlElement& data, AdManager& ads) {
    // Child is used instead of Element because this element may be absent without an error; once
    // present, it must have a valid sessions list.
    const XmlElement watch = data.Child("WatchToUnlockPop");
    // Appended, not replaced: values the scene gave stay in front.
    return !watch || r.AppendList(watch, "sessions", ads.WatchToUnlockPopIn_Upgrade);
}

bool ReadRotations(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement adType = r.Element(data, "AdType");
    if (!adType || !r.ReplaceList(adType, "RotationType", ads.RotationAdsList) ||
        !r.ReplaceList(adType, "RotationRewardType", ads.RotationVideoAdsList)) {
        return false;
    }
    // Runs only after both rotation lists have been replaced, so the starting index is not chosen
    // from a half-read configuration.
    ads.SetInitialAdIndex();
    return true;
}

bool ReadDescriptions(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement desc = r.Element(data, "Desc");
    if (!desc) return false;
    const std::optional<std::string> rate = r.Text(desc, "RateDesc");
    if (!rate) return false;
    ads.RateDesc = *rate;
    const std::optional<std::string> share = r.Text(desc, "ShareDesc");
    if (!share) return false;
    ads.ShareDesc = *share;
    return true;
}

// Addelay is read last, and the last-shown time is derived from it only when all five values
// parsed. An Addelay of 30 sets that time to -30, so at time 0 a gap of 30 has already passed.
bool ReadDelays(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement delays = r.Element(data, "Addelay");
    if (!delays || !r.Number(delays, "lcaddelay", ads.LcAdDelay) ||
        !r.Number(delays, "lfaddelay", ads.LfAdDelay) ||
        !r.Number(delays, "prelfdelay", ads.PreLfAdDelay) ||
        !r.Number(delays, "upldelay", ads.LsAdDelay) || !r.Int(delays, "Addelay", ads.AdDelay)) {
        return false;
    }
    // Opens the gap at once; an interstitial shown before the document came is forgotten.
    ads.LastAdShownTime = -static_cast<float>(ads.AdDelay);
    return true;
}

bool ReadShareLink(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement link = r.Element(data, "shareLink");
    if (!link) return false;
    const std::optional<std::string> url = r.Text(link, "urlFB");
    if (!url) return false;
    ads.ShareUrl = *url;
    return true;
}

bool ReadPageSwitches(Reading& r, const XmlElement& data, AdManager& ads) {
    const XmlElement adIn = r.Element(data, "AdIn");
    if (!adIn) return false;
    const std::optional<std::string> pages = r.Text(adIn, "pages");
    if (!pages) return false;
    // The list only grows, and new switches start at 0. A shorter document value changes just the
    // leading switches: "1_0" over six ones gives 1, 0, 1, 1, 1, 1.
    if (ads.AdInPages.size() < ConfigDocument::PageSwitchCount) {
        ads.AdInPages.resize(ConfigDocument::PageSwitchCount, 0);
    }
    const std::string problem = ConfigSyntax::ParseIntList(*pages, [&ads](int index, int value) {
        // Refusing index 6 stops the parser at the seventh value, before it could be written past
        // the six switches; the first six stay written.
        if (index >= ConfigDocument::PageSwitchCount) return false;
        ads.AdInPages[static_cast<std::size_t>(index)] = value;
        return true;
    });
    // This text must equal the one ParseIntList returns when its callback refuses a value. If they
    // differ, the general message below is used instead.
    if (problem == "too many items") {
        return r.Fail(Reading::Where(adIn, "pages") + ": more than 6 values");
    }
    if (!problem.empty()) return r.Fail(Reading::Where(adIn, "pages") + ": " + problem);
    return true;
}

bool ReadMoreGames(Reading& r, const XmlElement& data, AdManager& ads,
                   ConfigDocument::Outcome& outcome) {
    const XmlElement moreGames = data.Child("moregames");
    if (!moreGames) return true;
    // Handed out before anything else is read, so the caller receives the element even when IsMgOn
    // is malformed or off.
    outcome.moreGames = moreGames;
    int isMgOn = 0;
    // A malformed IsMgOn returns before the lists are cleared and keeps the old ones. An absent
    // one counts as 0, which empties them.
    if (moreGames.HasAttribute("IsMgOn") && !r.Int(moreGames, "IsMgOn", isMgOn)) return false;
    ads.MgImgLinkList.clear();
    ads.MgLinkToList.clear();
    ads.MgImgList.clear();
    if (isMgOn != 1) return true;
    // Missing numbers are skipped, so both lists are compact.
    for (int i = 1; i <= ConfigDocument::MoreGamesSlots; ++i) {
        if (auto image = moreGames.Attribute("mgImgLink" + std::to_string(i))) {
            ads.MgImgLinkList.push_back(*image);
        }
    }
    const int images = static_cast<int>(ads.MgImgLinkList.size());
    for (int i = 1; i <= images; ++i) {
        if (auto link = moreGames.Attribute("mgLinkto" + std::to_string(i))) {
            ads.MgLinkToList.push_back(*link);
        }
    }
    // Gives each picture address one slot at the same index. The list was emptied above, so no
    // picture of an earlier document survives in it.
    ads.MgImgList.resize(ads.MgImgLinkList.size());
    Log::Infof("--- more games: {} pictures, {} links", images, ads.MgLinkToList.size());
    return true;
}

}  // namespace

ConfigDocument::Outcome ConfigDocument::ApplyCommon(const XmlElement& gameData, AdManager& ads) {
    Outcome outcome;
    Reading r;
    // The && chain is the reading order: the first function to return false keeps all those after
    // it from running. Moving a reader therefore changes which settings survive a broken document.
    outcome.complete = ReadPopUpLevels(r, gameData, ads) && ReadCoins(r, gameData, ads) &&
                       ReadWatchToUnlock(r, gameData, ads) && ReadRotations(r, gameData, ads) &&
                       ReadDescriptions(r, gameData, ads) && ReadDelays(r, gameData, ads) &&
                       ReadShareLink(r, gameData, ads) && ReadPageSwitches(r, gameData, ads) &&
                       ReadMoreGames(r, gameData, ads, outcome);
    outcome.error = r.error();
    return outcome;
}

ConfigDocument::Outcome ConfigDocument::ApplyGames(const XmlElement& games,
                                                   std::string_view packageIdentifier,
                                                   AdManager& ads) {
    Outcome outcome;
    Reading r;
    // An empty identifier goes straight to "common". That fallback is for a missing entry only: a
    // package entry that exists but lacks a link fails and does not try "common".
    XmlElement entry = packageIdentifier.empty() ? XmlElement() : games.Child(packageIdentifier);
    if (!entry) entry = games.Child("common");
    if (!entry) {
        outcome.error =
            "no element \"" + std::string(packageIdentifier) + "\" and no element \"common\"";
        return outcome;
    }
    // Both links are checked before either is written: a broken entry applies nothing.
    const std::optional<std::string> image = r.Text(entry, "mimg");
    // The link is not looked up without an image, so the error names mimg when both are missing.
    const std::optional<std::string> link = image ? r.Text(entry, "linkto") : std::nullopt;
    if (!image || !link) {
        outcome.error = r.error();
        return outcome;
    }
    ads.MenuAdImgLink = *image;
    ads.MenuAdLinkTo = *link;
    // The exit pair is optional, but Eimg makes Elinkto required. The picture is written first, so
    // a missing Elinkto reports failure with the menu links and the exit picture already replaced.
    if (const std::optional<std::string> exitImage = entry.Attribute("Eimg")) {
        ads.ExitAdImgLink = *exitImage;
        const std::optional<std::string> exitLink = r.Text(entry, "Elinkto");
        if (!exitLink) {
            outcome.error = r.error();
            return outcome;
        }
        ads.ExitAdLinkTo = *exitLink;
    }
    outcome.complete = true;
    return outcome;
}

}  // namespace br
