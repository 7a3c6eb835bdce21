#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/xml/XmlElement.h"

namespace br {

class WebRequest;

// Fetches the two configuration documents once per start, copies them into the ad manager's
// settings and downloads the pictures they name (menu ad, exit picture, more-games pictures).
// Every fetch is a routine on the main loop that waits for its request; without a network, or
// with a failing or hostile server, the built-in settings stay. Its object survives the move
// to the menu, since downloads often end after it.
class XMLReader final : public Component {
    BR_COMPONENT(XMLReader)

public:
    // Size caps, counted as bytes arrive.
    static constexpr std::size_t DocumentMaxBytes = 1024 * 1024;
    static constexpr std::size_t PictureMaxBytes = 8 * 1024 * 1024;

    // The "GameData" element of the common document.
    XmlElement MainNode;
    // The "games" element of the games document.
    XmlElement MainMenuAdNode;
    // The "moregames" element of the common document, when present.
    XmlElement MoreGamesNode;
    // Index of the next more-games picture to fetch.
    int NextMGIndex = 0;
    // Limits of every request; tests shorten them.
    float ConnectTimeoutSeconds = 5.0f;
    float TotalTimeoutSeconds = 15.0f;
    // A transfer slower than this many bytes a second over StallSeconds is abandoned.
    int StallBytesPerSecond = 100;
    int StallSeconds = 5;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;

    Routine LoadAllCommonXML();
    Routine LoadMenuAdXML();
    void ReadAllCommonXmlData();
    void ReadMenuAdXmlData();
    Routine LoadMenuAd();
    Routine LoadExitAd();
    Routine DownloadImg(std::string url, int Index);
    // Another slot with the same picture address whose picture is already there, or -1.
    int IsFoundMGLink(int Index);

private:
    void ApplyLimits(WebRequest& request, std::size_t maxBytes) const;
    // Fetches `url` with the reader's limits and hands the finished request to `done`.
    Routine Fetch(std::string url, std::size_t maxBytes,
                  std::function<void(const WebRequest&)> done);
    // Starts the download of picture NextMGIndex while store links remain.
    void StartNextImage();
};

}  // namespace br
