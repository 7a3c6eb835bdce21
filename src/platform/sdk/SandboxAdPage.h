#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdViewer.h"

namespace br {

class Button;
class Image;
class Text;

// The full-screen page of one sandbox ad, on a canvas above everything else: the test card,
// "Test ad", and a "close" button. An interstitial may be closed after 2 seconds; a rewarded
// video runs a progress bar for 5 seconds and may be closed at any time, but grants its reward
// only at the end. Everything runs on unscaled time, and while the page shows the game's time
// scale is held at 0. The viewer setting closes the page when nobody is there to.
class SandboxAdPage final : public Component {
    BR_COMPONENT(SandboxAdPage)

public:
    enum class Kind { Interstitial, RewardedVideo };

    static constexpr float InterstitialCloseAfter = 2.0f;
    static constexpr float VideoSeconds = 5.0f;
    // How long an unattended viewer waits after an ad may be closed, or into a video when it
    // closes early.
    static constexpr float ViewerDelay = 1.0f;
    // Above every canvas of the game.
    static constexpr int SortingOrder = 30000;

    struct Handlers {
        // A video has run to its end.
        std::function<void()> rewarded;
        // The page has closed; `watchedToEnd` tells whether a video had reached its end.
        std::function<void(bool watchedToEnd)> closed;
    };

    // Real seconds the current ad has shown.
    float Elapsed = 0.0f;
    bool Closable = false;
    bool WatchedToEnd = false;
    AdViewer Viewer = AdViewer::ClosesItself;

    Ref<Text> Caption;
    Ref<Image> Progress;
    Ref<Text> ProgressText;
    Ref<Button> CloseButton;

    // Builds the page, hidden, under `parent`: `name` is the network's.
    static SandboxAdPage* Create(Transform* parent, const std::string& name);

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    // Shows an ad; false (and nothing happens) while one is already showing.
    bool Open(Kind kind, const std::string& caption, AdViewer viewer, Handlers handlers);
    // The close button: ends the ad once it may be closed, otherwise does nothing.
    void Close();
    bool showing() const;
    Kind kind() const { return kind_; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Refresh();
    // When the viewer closes the ad by itself, in seconds since it opened; negative: never.
    float ViewerClosesAt() const;
    void ReleaseHold();

    Kind kind_ = Kind::Interstitial;
    Handlers handlers_;
    bool holding_ = false;
};

}  // namespace br
