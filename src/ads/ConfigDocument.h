#pragma once

#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

namespace br {

class AdManager;

// Copies the two configuration documents into the ad manager's settings, strictly in reading
// order. Values are written as soon as they parse, and the reading stops at the first missing
// or bad item: every earlier value stays written, a list that fails half-way keeps the items
// before the bad one, and every later setting keeps its previous value.
class ConfigDocument {
public:
    struct Outcome {
        // The whole document was read.
        bool complete = false;
        // What stopped the reading, naming the element and attribute; empty when complete.
        std::string error;
        // The "moregames" element of the common document, when the reading got to it.
        XmlElement moreGames;
    };

    // `gameData` is the "GameData" element of allcomman.xml.
    static Outcome ApplyCommon(const XmlElement& gameData, AdManager& ads);
    // `games` is the "games" element of a games document; its entry is the child named
    // `packageIdentifier`, else "common".
    static Outcome ApplyGames(const XmlElement& games, std::string_view packageIdentifier,
                              AdManager& ads);

    static constexpr int GiftAmountCount = 20;
    static constexpr int MoreGamesSlots = 10;
    static constexpr int PageSwitchCount = 6;

    ConfigDocument() = delete;
};

}  // namespace br
