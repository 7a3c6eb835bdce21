/*
 * Creates the pop-up pages of a race as children of the canvas that already holds the HUD. Each
 * builder follows the same path: make the full-screen object, attach the page's component, fill
 * its box with labels and buttons, close the page, and store the component in the UIManager field
 * of the same name. Buttons reach their page through operation names given as strings, and labels
 * or objects the page changes later are handed over as fields. The click sound is not added here:
 * RaceSceneBuilder::AddClicks walks the finished canvas afterwards, hidden buttons included, and
 * puts it first in each button's calls. Menu::isSinglePlayer is read during the build, so the mode
 * must be set before the scene is built.
 */
#include "scenes/RacePagesBuilder.h"

#include <fmt/format.h>

#include "menu/AudioManager.h"
#include "menu/Menu.h"
#include "menu/ScaleObj.h"
#include "menu/SoundLabels.h"
#include "menu/SoundVolumes.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/IngamQuitPage.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"
#include "state/HiddenAtStart.h"
#include "state/LoadingPage.h"

namespace br {
namespace {

using F = UiFactory;

// Sized for the rows they stand in: three RowButtons placed 220 apart leave gaps of 30, and two
// WideRowButtons placed 310 apart leave a gap of 20. Changing a width means checking the x
// positions of the rows that use it.
constexpr Vector2 WideButton{300.0f, 74.0f};
constexpr Vector2 RowButton{190.0f, 74.0f};
constexpr Vector2 WideRowButton{290.0f, 74.0f};

// Expects a page made by F::Page, which keeps its content under a child named "Box". The loading
// page is made with F::Stretched and does not go through here.
Transform* BoxOf(GameObject* page) {
    return page->transform()->Find("Box");
}

// Returns the label so that a page can keep it and change the text; only the level-complete page
// does.
Text* Title(Transform* box, const char* text, Color color = F::Gold) {
    return F::Label("Title", box, F::TopCenter, Vector2(0.0f, -24.0f), Vector2(640.0f, 64.0f), text,
                    52, TextAnchor::MiddleCenter, color);
}

// One row of the result table: a caption on the left, the value label on the right.
Text* ResultRow(Transform* box, const char* name, const char* caption, float y) {
    // The given position is that of the label's top centre, so the caption spans x -280 to 20 and
    // the value 70 to 270, with 50 between the columns. Both share the same y and height and so
    // stay level.
    F::Label(std::string(name) + "Caption", box, F::TopCenter, Vector2(-130.0f, y),
             Vector2(300.0f, 50.0f), caption, 30, TextAnchor::MiddleLeft);
    // The dash stands until a value is written to the returned label.
    return F::Label(name, box, F::TopCenter, Vector2(170.0f, y), Vector2(200.0f, 50.0f), "-", 36,
                    TextAnchor::MiddleRight, F::Gold);
}

// The way on pulses gently, so the eye finds it first.
void Beckon(Button* button) {
    auto* pulse = button->gameObject()->AddComponent<ScaleObj>();
    pulse->_xx = 1.06f;
    pulse->_yy = 1.06f;
    pulse->_time = 0.6f;
}

// A button whose operation has no behaviour yet stays hidden; the layer that gives it one
// drops this call.
void Unwired(Button* button) {
    // The button is still built with its call attached, so only its active state changes.
    // BuildResumePage reads that state to place the button beside it.
    button->gameObject()->SetActive(false);
}

// Closed pages still wake once, so each records itself and hides its own parts.
void WakeClosed(GameObject* page) {
    // Each builder calls this after the page's component is attached and its content is in place.
    page->AddComponent<HiddenAtStart>();
}

}  // namespace

void RacePagesBuilder::Build(Transform* canvas, UIManager& ui) {
    BuildResumePage(canvas, ui);
    BuildPausePage(canvas, ui);
    BuildQuitPage(canvas, ui);
    BuildLevelCompletePage(canvas, ui);
    BuildLevelFailPage(canvas, ui);
    BuildLoadingPage(canvas, ui);
}

// Parented to the page itself rather than to its box, so it stretches over the whole screen. The
// colour is fully opaque and hides the page behind it.
GameObject* RacePagesBuilder::LoadingOverlay(Transform* page) {
    GameObject* overlay = F::Stretched("Loading", page);
    overlay->AddComponent<Image>()->color = Color(0.02f, 0.03f, 0.06f, 1.0f);
    F::Label("Text", overlay->transform(), F::Center, Vector2(0.0f), Vector2(600.0f, 80.0f),
             "LOADING...", 48);
    // The page gets the returned object as its Loading field, which is how it can switch the
    // overlay on.
    overlay->SetActive(false);
    return overlay;
}

void RacePagesBuilder::BuildPausePage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Page("_pausepage", canvas, Vector2(560.0f, 660.0f));
    auto* page = object->AddComponent<PausePage>();
    Transform* box = BoxOf(object);
    Title(box, "PAUSED");
    // The operation name is a plain string that the compiler does not check, so renaming an
    // operation on the page means changing it here too. Tops are 88 apart and buttons 74 high,
    // which leaves 14 between them: this one covers y -104 to -178 and RETRY starts at -192.
    F::TextButton("ContinueBtn", box, F::TopCenter, Vector2(0.0f, -104.0f), WideButton, "RESUME",
                  F::Green, page, "ContinueGame");
    F::TextButton("RetryBtn", box, F::TopCenter, Vector2(0.0f, -192.0f), WideButton, "RETRY",
                  F::Orange, page, "Retry");
    F::TextButton("HomeBtn", box, F::TopCenter, Vector2(0.0f, -280.0f), WideButton, "HOME", F::Blue,
                  page, "Home");
    BuildSoundControls(box);
    page->Loading = LoadingOverlay(object->transform());
    WakeClosed(object);
    ui._pausepage = page;
}

void RacePagesBuilder::BuildSoundControls(Transform* box) {
    // The per-launch sound switch; its label names what a press does.
    Button* toggle = F::TextButton("SoundClick", box, F::TopCenter, Vector2(0.0f, -376.0f),
                                   Vector2(300.0f, 64.0f), "", F::Grey, nullptr, {});
    // The AudioManager lives on the button's own object, so it can exist only after the button
    // does. That is why TextButton gets no target above and the call is added below, once the
    // image and label are set.
    auto* audio = toggle->gameObject()->AddComponent<AudioManager>();
    audio->mImg_source = toggle->GetComponent<Image>();
    audio->mText_sound = F::Label("mText_sound", toggle->transform(), F::Center, Vector2(0.0f),
                                  Vector2(280.0f, 56.0f), SoundLabels::Off, 27);
    toggle->AddCall(audio, "SoundClick");

    // A slider each for the music and the effects, saved as the player's own settings.
    auto* volumes = box->gameObject()->AddComponent<SoundVolumes>();
    // Positions are top edges. With y = -468 the 48-high caption is centred on -492; the track
    // starts 16 lower at -484, is 16 high, and so is centred on -492 too.
    const auto slider = [box](const char* name, const char* caption, float y) {
        F::Label(std::string(name) + "Caption", box, F::TopCenter, Vector2(-150.0f, y),
                 Vector2(180.0f, 48.0f), caption, 26, TextAnchor::MiddleLeft);
        Image* track = F::Panel(name, box, F::TopCenter, Vector2(90.0f, y - 16.0f),
                                Vector2(260.0f, 16.0f), Color(1.0f, 1.0f, 1.0f, 0.25f));
        auto* control = track->gameObject()->AddComponent<Slider>();
        // As large as the whole track; the horizontal fill from the left shows a part of it
        // instead of resizing it.
        Image* fill = F::Panel("Fill", track->transform(), F::Center, Vector2(0.0f),
                               Vector2(260.0f, 16.0f), F::Green);
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillOrigin = Image::Left;
        // Fill and handle let presses through to the track, whose object carries the Slider.
        fill->raycastTarget = false;
        Image* handle = F::Panel("Handle", track->transform(), F::Center, Vector2(0.0f),
                                 Vector2(34.0f, 34.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
        handle->sprite.texture = TextureFactory::Disc();
        handle->raycastTarget = false;
        control->fillRect = fill;
        control->handleRect = handle->gameObject()->GetComponent<RectTransform>();
        return control;
    };
    // The sound switch above ends at -440, and the second row ends at -588, inside the 660-high
    // box.
    volumes->MusicSlider = slider("MusicSlider", "MUSIC", -468.0f);
    volumes->EffectsSlider = slider("EffectsSlider", "EFFECTS", -540.0f);
}

void RacePagesBuilder::BuildResumePage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Page("_resumepage", canvas, Vector2(640.0f, 520.0f));
    // Attached before the content because the info line below reads resumeTimer while the page is
    // being built. Changing the field later does not change that text, and the cast drops any
    // fraction: 12.5 would read as 12.
    auto* page = object->AddComponent<ResumePage>();
    Transform* box = BoxOf(object);
    page->Tittle =
        // Sized for the longer "REPAIR VEHICLE NOW !" on one line, clear of the close button.
        F::Label("Tittle", box, F::TopCenter, Vector2(0.0f, -24.0f), Vector2(500.0f, 64.0f),
                 "TIME UP !", 36, TextAnchor::MiddleCenter, F::Gold);
    // What the resume button does: more time. A bus with an empty bar has failed already.
    F::Label("Info", box, F::TopCenter, Vector2(0.0f, -92.0f), Vector2(600.0f, 36.0f),
             fmt::format("{} more seconds on the clock", static_cast<int>(page->resumeTimer)), 26);
    // The offer's count-down ring.
    Image* ringBack = F::Panel("RingBack", box, F::Center, Vector2(0.0f, 20.0f),
                               Vector2(150.0f, 150.0f), F::Grey);
    ringBack->sprite.texture = TextureFactory::Ring();
    ringBack->raycastTarget = false;
    // Same place and size as the grey ring and created after it, so grey shows wherever the green
    // has run down.
    Image* ring = F::Panel("FillImage", box, F::Center, Vector2(0.0f, 20.0f),
                           Vector2(150.0f, 150.0f), F::Green);
    ring->sprite.texture = TextureFactory::Ring();
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::Origin360Top;
    ring->raycastTarget = false;
    page->FillImage = ring;
    Button* video = F::TextButton("WatchVideoBtn", box, F::BottomCenter, Vector2(160.0f, 30.0f),
                                  WideButton, "WATCH VIDEO", F::Orange, page, "WatchVideo");
    // Must come before resumeX is worked out. Hidden, it gives x = 0 for the resume button;
    // without this call the two 300-wide buttons stand at -160 and 160 with 20 between them.
    Unwired(video);
    page->WatchVideoBtn = video->gameObject();
    // Alone in its row while the video button is hidden.
    const float resumeX = video->gameObject()->activeSelf() ? -160.0f : 0.0f;
    page->ResumeNowBtn =
        F::TextButton("ResumeNowBtn", box, F::BottomCenter, Vector2(resumeX, 30.0f), WideButton,
                      "RESUME NOW", F::Green, page, "ResumeNow")
            ->gameObject();
    F::TextButton("CloseBtn", box, F::TopRight, Vector2(-14.0f, -14.0f), Vector2(60.0f, 60.0f), "X",
                  F::Red, page, "CloseBtn");
    WakeClosed(object);
    ui._resumepage = page;
}

void RacePagesBuilder::BuildQuitPage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Page("_QuitPage", canvas, Vector2(600.0f, 340.0f));
    auto* page = object->AddComponent<IngamQuitPage>();
    Transform* box = BoxOf(object);
    Title(box, "QUIT RACE?");
    F::Label("Info", box, F::Center, Vector2(0.0f, 20.0f), Vector2(560.0f, 40.0f),
             "Quitting counts as a lost level.", 28);
    F::TextButton("YesBtn", box, F::BottomCenter, Vector2(-130.0f, 30.0f), Vector2(220.0f, 74.0f),
                  "YES", F::Red, page, "YesClick");
    F::TextButton("NoBtn", box, F::BottomCenter, Vector2(130.0f, 30.0f), Vector2(220.0f, 74.0f),
                  "NO", F::Green, page, "NoClick");
    WakeClosed(object);
    ui._QuitPage = page;
}

void RacePagesBuilder::BuildLevelCompletePage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Page("_levelComplete", canvas, Vector2(720.0f, 600.0f));
    auto* page = object->AddComponent<LevelCompletePage>();
    Transform* box = BoxOf(object);
    // A race names its winner in the title when the page opens, and its rows tell the stake,
    // the prize won and the balance.
    page->Title_Txt = Title(box, "LEVEL COMPLETE");
    // Title() names its label "Title"; this one takes the name of the field that holds it, as the
    // page's other labels do.
    page->Title_Txt->gameObject()->SetName("Title_Txt");
    // Chosen once per build: both modes fill the same three fields at the same places, and only
    // the captions differ.
    const bool race = !Menu::isSinglePlayer;
    page->LevelScore_Txt = ResultRow(box, "LevelScore_Txt", race ? "STAKE" : "SCORE", -120.0f);
    page->RaceReward_Txt =
        ResultRow(box, "RaceReward_Txt", race ? "PRIZE" : "RACE REWARD", -180.0f);
    page->CoinsEarn_Txt = ResultRow(box, "CoinsEarn_Txt", race ? "COINS" : "COINS EARNED", -240.0f);
    // A coin beside the coins, pulsing as the menu's coins do.
    Image* coin = MenuUi::Picture("CoinIcon", box, F::TopCenter, Vector2(302.0f, -243.0f),
                                  Vector2(44.0f), MenuPictures::Coin());
    coin->raycastTarget = false;
    // Only the time is set, so the scale stays at ScaleObj's own default, unlike in Beckon.
    coin->gameObject()->AddComponent<ScaleObj>()->_time = 0.8f;
    // Doubles the level's coins by a rewarded video, and offers the share prompt; the page
    // shows each where it can be done (both with the ad layer). Wide enough for their
    // captions at the size of the row below.
    page->ShareBtn = F::TextButton("ShareBtn", box, F::Center, Vector2(155.0f, -80.0f),
                                   WideRowButton, "SHARE", F::Blue, page, "ShareNow")
                         ->gameObject();
    // Left active here, unlike the video buttons of the resume and fail pages. Measured from the
    // box's centre, this row covers y -117 to -43, the best time -178 to -134 and the bottom row
    // -270 to -196, so a taller row would soon touch its neighbour.
    page->WatchVideoBtn = F::TextButton("WatchVideoBtn", box, F::Center, Vector2(-155.0f, -80.0f),
                                        WideRowButton, "WATCH VIDEO", F::Orange, page, "WatchVideo")
                              ->gameObject();
    // A single-player level's time against its best, between the offers and the way on.
    page->BestTime_Txt =
        F::Label("BestTime_Txt", box, F::Center, Vector2(0.0f, -156.0f), Vector2(660.0f, 44.0f), "",
                 30, TextAnchor::MiddleCenter, F::Gold);
    F::TextButton("HomeBtn", box, F::BottomCenter, Vector2(-220.0f, 30.0f), RowButton, "HOME",
                  F::Blue, page, "Home");
    F::TextButton("RetryBtn", box, F::BottomCenter, Vector2(0.0f, 30.0f), RowButton, "RETRY",
                  F::Orange, page, "Retry");
    Beckon(F::TextButton("NextBtn", box, F::BottomCenter, Vector2(220.0f, 30.0f), RowButton, "NEXT",
                         F::Green, page, "Next"));
    page->Loading = LoadingOverlay(object->transform());
    WakeClosed(object);
    ui._levelComplete = page;
}

void RacePagesBuilder::BuildLevelFailPage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Page("_levelfial", canvas, Vector2(640.0f, 440.0f));
    auto* page = object->AddComponent<LevelFailPage>();
    Transform* box = BoxOf(object);
    Title(box, "LEVEL FAILED", Color(1.0f, 0.4f, 0.35f, 1.0f));
    page->Reason_Txt = F::Label("Reason_Txt", box, F::Center, Vector2(0.0f, 30.0f),
                                Vector2(600.0f, 60.0f), "", 40);
    // Not handed to the page, and no other button's place depends on it.
    Unwired(F::TextButton("WatchVideoBtn", box, F::Center, Vector2(0.0f, 10.0f), WideButton,
                          "WATCH VIDEO", F::Orange, page, "WatchVideo"));
    F::TextButton("HomeBtn", box, F::BottomCenter, Vector2(-120.0f, 30.0f), Vector2(210.0f, 74.0f),
                  "HOME", F::Blue, page, "Home");
    Beckon(F::TextButton("NextBtn", box, F::BottomCenter, Vector2(120.0f, 30.0f),
                         Vector2(210.0f, 74.0f), "NEXT", F::Green, page, "Next"));
    page->Loading = LoadingOverlay(object->transform());
    WakeClosed(object);
    ui._levelfial = page;
}

// Has no box or buttons, so it is a plain stretched object. It looks like LoadingOverlay but is a
// page of its own, which the UIManager holds directly.
void RacePagesBuilder::BuildLoadingPage(Transform* canvas, UIManager& ui) {
    GameObject* object = F::Stretched("_loadingpage", canvas);
    object->AddComponent<Image>()->color = Color(0.02f, 0.03f, 0.06f, 1.0f);
    F::Label("Text", object->transform(), F::Center, Vector2(0.0f), Vector2(600.0f, 80.0f),
             "LOADING...", 48);
    auto* page = object->AddComponent<LoadingPage>();
    WakeClosed(object);
    ui._loadingpage = page;
}

}  // namespace br
