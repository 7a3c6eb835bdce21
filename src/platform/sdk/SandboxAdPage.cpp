/*
 * Builds a full-screen test ad out of canvas elements once, hidden, and then reuses that page for
 * one ad after another. Open resets the ad's state, takes the time hold and shows the page; Update
 * then counts unscaled seconds, decides when the ad may be closed and when the reward is due, and
 * redraws through Refresh. A press on the button and a simulated viewer both end in Close, which
 * hides the page, lets go of the hold and only then tells the caller. The flag holding_ pairs each
 * hold taken with one release, whichever way the page goes away.
 */
#include "platform/sdk/SandboxAdPage.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdTestPicture.h"
#include "platform/sdk/AdTimeHold.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace br {
namespace {

constexpr Vector2 Center{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 TopRight{1.0f, 1.0f};
constexpr Vector2 Bottom{0.5f, 0.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// Anchors and pivot share one point, so the element keeps a fixed size and its position is the
// offset between that point on the parent and the same point on itself. With Top and (0, -20), the
// element's top edge sits 20 units below the parent's top edge.
GameObject* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, int fontSize, Color color = White) {
    auto* label = Element(name, parent, anchor, position, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    return label;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
             Vector2 size, Color color) {
    auto* image = Element(name, parent, anchor, position, size)->AddComponent<Image>();
    image->color = color;
    // Decoration takes no presses; they go to what lies behind it.
    image->raycastTarget = false;
    return image;
}

}  // namespace

SandboxAdPage* SandboxAdPage::Create(Transform* parent, const std::string& name) {
    Engine::Get().BeginBuild();
    GameObject* object = GameObject::Create(name + "Ad", parent);
    object->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    auto* page = object->AddComponent<SandboxAdPage>();
    Transform* root = object->transform();

    // Covers the whole screen and takes every press, so nothing beneath can be touched.
    GameObject* backdrop = GameObject::Create("Backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.07f, 1.0f);

    Label("Title", root, Top, Vector2(0.0f, -20.0f), Vector2(520.0f, 80.0f), "Test ad", 60,
          Color(1.0f, 0.84f, 0.2f, 1.0f));
    page->Caption = Label("Caption", root, Top, Vector2(0.0f, -100.0f), Vector2(760.0f, 44.0f), "",
                          28, Color(0.8f, 0.82f, 0.86f, 1.0f));
    auto* picture = Element("Picture", root, Center, Vector2(0.0f, -10.0f), Vector2(640.0f, 360.0f))
                        ->AddComponent<Image>();
    picture->sprite.texture = AdTestPicture::Get();
    picture->raycastTarget = false;

    Image* back = Panel("ProgressBack", root, Bottom, Vector2(0.0f, 70.0f), Vector2(660.0f, 30.0f),
                        Color(0.25f, 0.27f, 0.32f, 1.0f));
    // The fill is 650 by 20 inside a back of 660 by 30: starting 5 units in from the left, it
    // leaves a margin of 5 on every side.
    Image* fill = Panel("Progress", back->transform(), Vector2(0.0f, 0.5f), Vector2(5.0f, 0.0f),
                        Vector2(650.0f, 20.0f), Color(0.18f, 0.62f, 0.28f, 1.0f));
    fill->gameObject()->GetComponent<RectTransform>()->pivot = Vector2(0.0f, 0.5f);
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    page->Progress = fill;
    page->ProgressText =
        Label("ProgressText", root, Bottom, Vector2(0.0f, 16.0f), Vector2(660.0f, 40.0f), "", 26);

    auto* face = Element("Close", root, TopRight, Vector2(-24.0f, -24.0f), Vector2(150.0f, 60.0f))
                     ->AddComponent<Image>();
    face->color = Color(0.35f, 0.38f, 0.44f, 1.0f);
    auto* close = face->gameObject()->AddComponent<Button>();
    // The call is bound by name, so this text must match the entry in Operations.
    close->AddCall(page, "Close");
    Label("Text", face->transform(), Center, Vector2(0.0f), Vector2(150.0f, 60.0f), "close", 30);
    page->CloseButton = close;

    auto* focus = object->AddComponent<FocusGroup>();
    focus->back = close;
    focus->first = close;
    // Hidden before the build ends, and showing() is false from here until the first Open.
    object->SetActive(false);
    Engine::Get().EndBuild();
    return page;
}

void SandboxAdPage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("Elapsed", Elapsed);
    visitor.Visit("Closable", Closable);
    visitor.Visit("WatchedToEnd", WatchedToEnd);
    visitor.Visit("Viewer", Viewer);
    visitor.Visit("Caption", Caption);
    visitor.Visit("Progress", Progress);
    visitor.Visit("ProgressText", ProgressText);
    visitor.Visit("CloseButton", CloseButton);
}

const OperationTable& SandboxAdPage::Operations() const {
    // Built on the first call and shared by all pages.
    static const OperationTable table = OperationTable::Of<SandboxAdPage>({
        {"Close", &SandboxAdPage::Close},
    });
    return table;
}

// While an ad is showing, the new handlers are dropped uncalled and the running ad stays as it is.
// Otherwise all state left by the previous ad is overwritten here, since the same page serves
// every ad.
bool SandboxAdPage::Open(Kind kind, const std::string& caption, AdViewer viewer,
                         Handlers handlers) {
    if (showing()) return false;
    kind_ = kind;
    handlers_ = std::move(handlers);
    Viewer = viewer;
    Elapsed = 0.0f;
    WatchedToEnd = false;
    // A video can be left from its first moment, at the price of the reward; an interstitial has
    // to wait for Update to allow it.
    Closable = kind == Kind::RewardedVideo;
    if (Caption) Caption->text = caption;
    Log::Infof("--- test ad shown: {}", caption);
    AdTimeHold::Take();
    holding_ = true;
    // Refreshed while still hidden, so the page never appears with the last ad's progress, text or
    // button.
    Refresh();
    gameObject()->SetActive(true);
    return true;
}

// The handlers and the watched flag are copied to locals because the closed handler may call Open,
// which overwrites both members. ReleaseHold has to come before the handler too: run afterwards,
// it would drop the hold that the next ad has just taken.
void SandboxAdPage::Close() {
    if (!showing() || !Closable) return;
    // Hidden first, so a handler may open the next ad on this page.
    Handlers handlers = std::move(handlers_);
    handlers_ = {};
    const bool watched = WatchedToEnd;
    gameObject()->SetActive(false);
    ReleaseHold();
    if (handlers.closed) handlers.closed(watched);
}

bool SandboxAdPage::showing() const {
    // Asks for the object's own flag, so a page under an inactive parent still counts as showing.
    return gameObject() && gameObject()->activeSelf();
}

void SandboxAdPage::Update() {
    AdTimeHold::Keep();
    Elapsed += Time::unscaledDeltaTime();
    if (kind_ == Kind::Interstitial && Elapsed >= InterstitialCloseAfter) Closable = true;
    if (kind_ == Kind::RewardedVideo && !WatchedToEnd && Elapsed >= VideoSeconds) {
        // Set before the handler runs, so the reward is granted once per ad.
        WatchedToEnd = true;
        if (handlers_.rewarded) handlers_.rewarded();
    }
    Refresh();
    const float closesAt = ViewerClosesAt();
    // Close checks Closable itself, which is up to date because it was set above in this same
    // frame.
    if (closesAt >= 0.0f && Elapsed >= closesAt) Close();
}

void SandboxAdPage::LateUpdate() {
    AdTimeHold::Keep();
}

// Covers the page being switched off by something other than Close, so the hold does not outlive
// it.
void SandboxAdPage::OnDisable() {
    ReleaseHold();
}

void SandboxAdPage::ReleaseHold() {
    // Both Close and OnDisable come here; the flag makes the second call do nothing.
    if (!holding_) return;
    holding_ = false;
    AdTimeHold::Release();
}

// With the current constants, ClosesItself gives 6 s for a video and 3 s for an interstitial.
// ClosesEarly gives 1 s for a video, well before the reward at 5 s, and 2 s for an interstitial,
// the earliest it can be closed.
float SandboxAdPage::ViewerClosesAt() const {
    const bool video = kind_ == Kind::RewardedVideo;
    switch (Viewer) {
        case AdViewer::ClosesItself:
            return (video ? VideoSeconds : InterstitialCloseAfter) + ViewerDelay;
        case AdViewer::ClosesEarly:
            return video ? ViewerDelay : InterstitialCloseAfter;
        case AdViewer::Waits:
            break;
    }
    return -1.0f;
}

void SandboxAdPage::Refresh() {
    const bool video = kind_ == Kind::RewardedVideo;
    if (Progress) {
        // The parent is the bar's back panel, so an interstitial hides the whole bar and not just
        // the fill.
        Progress->gameObject()->transform()->parent()->gameObject()->SetActive(video);
        // Elapsed runs on after the video's end, hence the cap: 2.5 s fills half, 6 s still fills
        // exactly all.
        Progress->SetFillAmount(std::min(Elapsed / VideoSeconds, 1.0f));
    }
    if (ProgressText) {
        // Rounded up so that a started second counts in full: at 0.2 s the text says 5, at 4.5 s
        // it says 1. The lower bound of 1 below keeps it from ever promising a reward in 0 s.
        const int left = static_cast<int>(std::ceil(VideoSeconds - Elapsed));
        ProgressText->text = !video         ? ""
                             : WatchedToEnd ? "Reward granted"
                                            : fmt::format("Reward in {} s", std::max(left, 1));
    }
    if (CloseButton) CloseButton->gameObject()->SetActive(Closable);
}

}  // namespace br
