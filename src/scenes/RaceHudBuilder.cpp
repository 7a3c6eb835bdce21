/*
 * Creates the race HUD's objects under one canvas and joins them to the code that runs them. Parts
 * are handed over by pointer: the level and page controllers receive what they show, hide or
 * update, and small components on the parts receive the images and labels they drive. Buttons work
 * the other way, naming by string an operation on their target. Build runs the steps in an order
 * that matters, because siblings made later lie over earlier ones and the last step finds finished
 * parts by their path. Object names are therefore part of the wiring, not just labels.
 */
#include "scenes/RaceHudBuilder.h"

#include "content/GameTextures.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenControls.h"
#include "race/ChaseCamera.h"
#include "race/CountDownLabel.h"
#include "race/CrashFeedback.h"
#include "race/DrivingControlsView.h"
#include "race/HealthReadout.h"
#include "race/HoldButton.h"
#include "race/IngameManager.h"
#include "race/RaceHudLayout.h"
#include "race/RaceTags.h"
#include "race/RouteMap.h"
#include "race/Speedometer.h"
#include "race/SteerIconCaption.h"
#include "race/UIManager.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// Used as a tint for a picture: full white leaves the picture's own colours as they are.
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

// A driving button that acts while held; a click (down and up on it) lets go as well.
Button* Pedal(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
              const char* caption, Color color, OnScreenControls* controls, const char* press,
              const char* release) {
    // The release operation is given twice, here as the click and below to HoldButton, so one
    // press may run it more than once; an operation passed as `release` has to bear that. Both
    // names are plain strings that must match operations of `controls` letter for letter.
    Button* button =
        F::TextButton(name, parent, anchor, position, size, caption, color, controls, release);
    auto* hold = button->gameObject()->AddComponent<HoldButton>();
    hold->target = controls;
    hold->pressOperation = press;
    hold->releaseOperation = release;
    return button;
}

// Goes through the owning object, so a Text, Image or Button serves equally well as a handle to
// its rectangle. Callers use the result without a null check.
RectTransform* RectOf(Component* part) {
    return part->gameObject()->GetComponent<RectTransform>();
}

// Lets a label take its parent's width less `inset` on each side, so it narrows with it.
void SpanParent(Text* label, float inset) {
    // With the anchors on the parent's two sides, sizeDelta.x is no longer a width but the
    // difference from the parent's width. An inset of 10 gives -20, so in the 680-wide help panel
    // the label is 660 wide, and it shrinks as the panel does. The position is set last, against
    // the new anchors and pivot: x = 0 centres the label, while y keeps the value it was created
    // with.
    RectTransform* rect = RectOf(label);
    rect->anchorMin.x = 0.0f;
    rect->anchorMax.x = 1.0f;
    rect->pivot.x = 0.5f;
    rect->sizeDelta.x = -2.0f * inset;
    rect->SetAnchoredPosition(Vector2(0.0f, rect->anchoredPosition().y));
}

}  // namespace

// The shield offer is built after the controls and the top bar, so its page lies over them when it
// opens.
void RaceHudBuilder::Build(Transform* canvas, IngameManager& level, UIManager& ui) {
    BuildCrashFlash(canvas);
    BuildControls(canvas, level);
    BuildTopBar(canvas, level, ui);
    BuildSpeedometer(canvas);
    BuildProgressBar(canvas);
    BuildMessages(canvas, level);
    BuildShieldOffer(canvas, level);
    // Has to stay last: it looks up TimerHolder, RouteMap, Help and others by path, and a part
    // that does not exist yet would reach the layout as null.
    BuildLayout(canvas);
}

void RaceHudBuilder::BuildCrashFlash(Transform* canvas) {
    // Under every other part of the HUD, so the controls stay clear.
    GameObject* object = F::Stretched("CrashFlash", canvas);
    // The image covers the whole canvas, so as a raycast target it would catch touches that land
    // beside the controls.
    auto* flash = object->AddComponent<Image>();
    flash->sprite.texture = GameTextures::EdgeGlow();
    flash->raycastTarget = false;
    auto* feedback = object->AddComponent<CrashFeedback>();
    feedback->Flash = flash;
    // The camera is looked up once, here, so the tagged camera object must exist before the HUD is
    // built. If none is found, feedback->Camera is not assigned.
    if (GameObject* camera = GameObject::FindWithTag(Camera::MainCameraTag))
        feedback->Camera = camera->GetComponent<ChaseCamera>();
}

// Three layers share one centre: a dark disc, a faint full ring and a gold ring that is filled in
// part. The Speedometer component sits on the disc and is given the gold ring and the number. The
// rings are 124 across on a disc of 140, which leaves a rim of 8 all round.
void RaceHudBuilder::BuildSpeedometer(Transform* canvas) {
    // The right column under the steering toggle and its caption.
    Image* dial = F::Panel("Speedometer", canvas, F::TopRight, Vector2(-20.0f, -152.0f),
                           Vector2(140.0f, 140.0f), Color(0.0f, 0.0f, 0.0f, 0.55f));
    dial->sprite.texture = TextureFactory::Disc();
    dial->raycastTarget = false;
    auto* meter = dial->gameObject()->AddComponent<Speedometer>();
    Image* back = F::Panel("DialBack", dial->transform(), F::Center, Vector2(0.0f),
                           Vector2(124.0f, 124.0f), Color(1.0f, 1.0f, 1.0f, 0.18f));
    back->sprite.texture = TextureFactory::Ring(128, 0.82f);
    back->raycastTarget = false;
    Image* ring = F::Panel("Dial", dial->transform(), F::Center, Vector2(0.0f),
                           Vector2(124.0f, 124.0f), F::Gold);
    // Both rings use the same texture at the same size, so the picture is made once and the gold
    // arc lies exactly over the faint ring.
    ring->sprite.texture = back->sprite.texture;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::Origin360Bottom;
    // Empty until the meter writes a first value, in step with the "0" of the label below.
    ring->SetFillAmount(0.0f);
    ring->raycastTarget = false;
    meter->Dial = ring;
    meter->SpeedText = F::Label("SpeedText", dial->transform(), F::Center, Vector2(0.0f, 8.0f),
                                Vector2(96.0f, 52.0f), "0", 44);
    F::Label("Unit", dial->transform(), F::Center, Vector2(0.0f, -30.0f), Vector2(80.0f, 26.0f),
             "km/h", 20, TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.85f));
}

// Gives RaceHudLayout the rectangles it arranges. They are found by object name, so renaming a
// part in one of the other steps also means changing its path here; a slash leads to a child, as
// in "RouteMap/Bar_Start".
void RaceHudBuilder::BuildLayout(Transform* canvas) {
    GameObject* object = F::Stretched("HudLayout", canvas);
    auto* layout = object->AddComponent<RaceHudLayout>();
    // A path that finds nothing yields null instead of stopping the build, so a misspelt name
    // shows up only as an empty field of the layout.
    const auto rect = [canvas](const char* path) -> RectTransform* {
        Transform* found = canvas->Find(path);
        return found ? found->gameObject()->GetComponent<RectTransform>() : nullptr;
    };
    layout->DamageBarHolder = rect("DamageBarHolder");
    layout->HealthText = rect("DamageBarHolder/HealthText");
    layout->TimerHolder = rect("TimerHolder");
    layout->RouteMap = rect("RouteMap");
    layout->Bar_Start = rect("RouteMap/Bar_Start");
    layout->Bar_Finish = rect("RouteMap/Bar_Finish");
    layout->Help = rect("Help");
    layout->BoosterEffect = rect("BoosterEffect");
}

void RaceHudBuilder::BuildTopBar(Transform* canvas, IngameManager& level, UIManager& ui) {
    level.pauseBtn = F::TextButton("pauseBtn", canvas, F::TopLeft, Vector2(20.0f, -20.0f),
                                   Vector2(90.0f, 90.0f), "II", F::Blue, &ui, "ShowPausePage")
                         ->gameObject();
    // Takes the same corner, place and size as pauseBtn. While both are active this later sibling
    // covers the other, so the level is given both objects to switch.
    level.BackBtn = F::TextButton("BackBtn", canvas, F::TopLeft, Vector2(20.0f, -20.0f),
                                  Vector2(90.0f, 90.0f), "<", F::Blue, &ui, "ShowQuitPage")
                        ->gameObject();

    // Health: the bar fills from the left; multiplayer hides the whole holder.
    Image* holder = F::Panel("DamageBarHolder", canvas, F::TopLeft, Vector2(125.0f, -40.0f),
                             Vector2(300.0f, 50.0f), F::BoxColor);
    // Anchored to the holder's left edge: it starts 8 in and is 284 wide, which leaves 8 on the
    // right of the 300-wide holder as well.
    Image* bar = F::Panel("DamageBar", holder->transform(), Vector2(0.0f, 0.5f),
                          Vector2(8.0f, 0.0f), Vector2(284.0f, 34.0f), F::Green);
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Left;
    bar->raycastTarget = false;
    holder->raycastTarget = false;
    F::Label("HealthLabel", holder->transform(), F::Center, Vector2(0.0f), Vector2(280.0f, 40.0f),
             "HEALTH", 24);
    level.DamageBar = bar;
    // What is left, as a number beside the bar; it hides with the bar in multiplayer.
    Text* number =
        F::Label("HealthText", holder->transform(), Vector2(1.0f, 0.5f), Vector2(70.0f, 0.0f),
                 Vector2(64.0f, 50.0f), "100", 30, TextAnchor::MiddleLeft, F::Gold);
    // The readout sits on the holder, so it is switched off together with the bar and the number.
    // The number hangs outside the holder: its right edge is 70 beyond the holder's and it is 64
    // wide, which leaves a gap of 6.
    holder->gameObject()->AddComponent<HealthReadout>()->HealthText = number;

    // Time left; multiplayer hides the holder.
    Image* timerHolder = F::Panel("TimerHolder", canvas, F::TopCenter, Vector2(0.0f, -20.0f),
                                  Vector2(200.0f, 70.0f), F::BoxColor);
    // A display only; touches on it are left for whatever lies behind.
    timerHolder->raycastTarget = false;
    ui.GameplayTimer =
        F::Label("GameplayTimer", timerHolder->transform(), F::Center, Vector2(0.0f),
                 Vector2(200.0f, 70.0f), "00:00", 46, TextAnchor::MiddleCenter, F::Gold);

    // The steering toggle shows the mode its next press selects: arrows while the wheel is on.
    ui.SteerImg.name = "SteerImg";
    // Only the names are set here, to tell the two sprites apart; no texture is assigned to
    // either.
    ui.ArrowIMg.name = "ArrowIMg";
    Button* steer = F::TextButton("Steer", canvas, F::TopRight, Vector2(-20.0f, -20.0f),
                                  Vector2(90.0f, 90.0f), "", F::Grey, &ui, "ChangeSteer");
    Image* icon = steer->GetComponent<Image>();
    // The toggle starts with the arrows sprite, which by the rule above stands for the wheel being
    // on. The same Image goes to `ui` and to the caption component, so both work with one icon.
    icon->sprite = ui.ArrowIMg;
    ui.Steer = icon;
    F::Label("SteerCaption", steer->transform(), F::BottomCenter, Vector2(0.0f, -26.0f),
             Vector2(120.0f, 24.0f), "STEERING", 18);
    // The caption component is given the icon and a label that covers the whole button and starts
    // empty.
    auto* caption = steer->gameObject()->AddComponent<SteerIconCaption>();
    caption->Steer = icon;
    caption->label = F::Label("label", steer->transform(), F::Center, Vector2(0.0f),
                              Vector2(90.0f, 90.0f), "", 20);

    // Below the speedometer, above the pedals.
    level.BoosterBtn =
        F::TextButton("BoosterBtn", canvas, Vector2(1.0f, 0.5f), Vector2(-20.0f, -40.0f),
                      Vector2(120.0f, 120.0f), "SHIELD", F::Orange, &level, "ShowShieldPage")
            ->gameObject();

    Image* effect = F::Panel("BoosterEffect", canvas, F::TopCenter, Vector2(0.0f, -160.0f),
                             Vector2(320.0f, 50.0f), Color(0.2f, 0.55f, 1.0f, 0.8f));
    effect->raycastTarget = false;
    // An inset of 0 makes the text as wide as its panel, so it follows when the layout, which is
    // given this panel's rectangle, changes the width.
    SpanParent(F::Label("Text", effect->transform(), F::Center, Vector2(0.0f),
                        Vector2(320.0f, 50.0f), "SHIELD ON", 30),
               0.0f);
    level.BoosterEffect = effect->gameObject();
}

// Builds the bar with its two end marks and two car markers as children, so they all move with it.
// The bar's centre is 60 below the top edge, and the upper marker reaches 24 + 15 = 39 above that
// centre, which leaves 21 units of screen over it.
void RaceHudBuilder::BuildProgressBar(Transform* canvas) {
    // Low enough that the "YOU" marker above the bar stays on screen.
    Image* bar = F::Panel("RouteMap", canvas, F::TopCenter, Vector2(0.0f, -52.0f),
                          Vector2(640.0f, 16.0f), Color(1.0f, 1.0f, 1.0f, 0.6f));
    bar->raycastTarget = false;
    auto* map = bar->gameObject()->AddComponent<RouteMap>();
    Transform* parent = bar->transform();
    // The bar is 640 wide, so its ends are at x = -320 and 320. The end marks are centred at -310
    // and 310, and both car markers start at -310, level with the start mark; a full run is
    // therefore 620 units.
    Image* start = F::Panel("Bar_Start", parent, F::Center, Vector2(-310.0f, 0.0f),
                            Vector2(10.0f, 36.0f), F::Green);
    Image* finish = F::Panel("Bar_Finish", parent, F::Center, Vector2(310.0f, 0.0f),
                             Vector2(10.0f, 36.0f), F::Red);
    // The markers sit above and below the bar and slide along its x axis.
    Image* player = F::Panel(std::string(RaceTags::PlayerCarMap), parent, F::Center,
                             Vector2(-310.0f, 24.0f), Vector2(30.0f, 30.0f), F::Gold);
    F::Label("Text", player->transform(), F::Center, Vector2(0.0f), Vector2(60.0f, 30.0f), "YOU",
             14, TextAnchor::MiddleCenter, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Both markers take their object names from RaceTags instead of a literal, so code that looks
    // them up by the same constants keeps finding them if a name changes.
    Image* ai = F::Panel(std::string(RaceTags::AiCarMap), parent, F::Center,
                         Vector2(-310.0f, -24.0f), Vector2(30.0f, 30.0f), F::Red);
    F::Label("Text", ai->transform(), F::Center, Vector2(0.0f), Vector2(60.0f, 30.0f), "AI", 14);
    // None of these parts is for pressing, so none may take a touch.
    for (Image* image : {start, finish, player, ai}) image->raycastTarget = false;
    map->Bar_Start = start->gameObject();
    map->Bar_Finish = finish->gameObject();
    map->Bar_Player_Car = player->gameObject();
    map->Bar_AI_car_1 = ai->gameObject();
}

void RaceHudBuilder::BuildMessages(Transform* canvas, IngameManager& level) {
    Image* countDown = F::Panel("CountDown", canvas, F::Center, Vector2(0.0f, 130.0f),
                                Vector2(180.0f, 180.0f), F::BoxColor);
    countDown->raycastTarget = false;
    // The component sits on the panel that the level receives as CountDown, so hiding the panel
    // hides the number, the caption and the counter together. The "5" is only what shows until the
    // label is first written.
    auto* counter = countDown->gameObject()->AddComponent<CountDownLabel>();
    counter->label = F::Label("label", countDown->transform(), F::Center, Vector2(0.0f),
                              Vector2(180.0f, 180.0f), "5", 130, TextAnchor::MiddleCenter, F::Gold);
    F::Label("Caption", countDown->transform(), F::BottomCenter, Vector2(0.0f, -50.0f),
             Vector2(420.0f, 40.0f), "GET READY", 32);
    level.CountDown = countDown->gameObject();

    Image* help = F::Panel("Help", canvas, F::TopCenter, Vector2(0.0f, -110.0f),
                           Vector2(680.0f, 120.0f), F::BoxColor);
    help->raycastTarget = false;
    SpanParent(F::Label("Line1", help->transform(), F::Center, Vector2(0.0f, 25.0f),
                        Vector2(660.0f, 40.0f), "Reach the finish before the time runs out.", 26),
               10.0f);
    SpanParent(F::Label("Line2", help->transform(), F::Center, Vector2(0.0f, -25.0f),
                        Vector2(660.0f, 40.0f), "Every crash costs health.", 26),
               10.0f);
    // Hidden once it is complete. BuildLayout looks this panel up afterwards, so it relies on
    // Transform::Find reaching inactive objects too.
    help->gameObject()->SetActive(false);
    level.Help = help->gameObject();
}

// Contents go into the page's child named "Box", which F::Page has to provide; the result of the
// search is used unchecked.
void RaceHudBuilder::BuildShieldOffer(Transform* canvas, IngameManager& level) {
    GameObject* popup = F::Page("ShieldPopup", canvas, Vector2(560.0f, 440.0f));
    Transform* box = popup->transform()->Find("Box");
    F::Label("Title", box, F::TopCenter, Vector2(0.0f, -20.0f), Vector2(520.0f, 50.0f), "SHIELD",
             44, TextAnchor::MiddleCenter, F::Gold);
    F::Label("Info", box, F::TopCenter, Vector2(0.0f, -75.0f), Vector2(520.0f, 34.0f),
             "Protect your bus for 5 seconds", 24);
    // The count-down ring empties clockwise from the top while the number counts down.
    Image* ringBack =
        F::Panel("RingBack", box, F::Center, Vector2(0.0f, 5.0f), Vector2(150.0f, 150.0f), F::Grey);
    ringBack->sprite.texture = TextureFactory::Ring();
    ringBack->raycastTarget = false;
    Image* ring = F::Panel("FullNitroImage", box, F::Center, Vector2(0.0f, 5.0f),
                           Vector2(150.0f, 150.0f), F::Orange);
    ring->sprite.texture = TextureFactory::Ring();
    // The full grey ring stays in place underneath, so the part of the orange ring that has run
    // out shows as grey. Both must keep the same position and size.
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::Origin360Top;
    ring->raycastTarget = false;
    level.FullNitroImage = ring;
    level.NitroCountDownTxt = F::Label("NitroCountDownTxt", box, F::Center, Vector2(0.0f, 5.0f),
                                       Vector2(150.0f, 150.0f), "5", 72);
    F::TextButton("ActivateBtn", box, F::BottomCenter, Vector2(-125.0f, 25.0f),
                  Vector2(220.0f, 70.0f), "ACTIVATE", F::Green, &level, "ActivatedShield");
    // The operation is found by this exact string, so its spelling has to stay the same as the
    // level's own name for it. Both answers are 220 wide and centred 125 to either side, which
    // leaves 30 between them.
    F::TextButton("NoThanksBtn", box, F::BottomCenter, Vector2(125.0f, 25.0f),
                  Vector2(220.0f, 70.0f), "NO THANKS", F::Grey, &level, "HideShiedPoup");
    // Closed until it is offered; the level keeps the pointer it needs to open it.
    popup->SetActive(false);
    level.ShieldPopup = popup;
}

// Pedals and arrows act on OnScreenControls, while the wheel acts on DrivingControlsView, which
// holds a pointer to the same controls. Both components sit on the one object handed to the level,
// so switching that object off takes away all driving input parts at once.
void RaceHudBuilder::BuildControls(Transform* canvas, IngameManager& level) {
    GameObject* set = F::Stretched("Controlls", canvas);
    auto* controls = set->AddComponent<OnScreenControls>();
    auto* view = set->AddComponent<DrivingControlsView>();
    view->controls = controls;
    Transform* parent = set->transform();

    // Offsets count inwards from the bottom right corner: the gas pedal spans 30 to 180 and the
    // brake 200 to 340, so 20 units lie between them.
    Pedal("GasBtn", parent, F::BottomRight, Vector2(-30.0f, 30.0f), Vector2(150.0f, 170.0f), "GAS",
          F::Green, controls, "GasDown", "GasUp");
    Pedal("BrakeBtn", parent, F::BottomRight, Vector2(-200.0f, 30.0f), Vector2(140.0f, 130.0f),
          "BRAKE", F::Red, controls, "BrakeDown", "BrakeUp");

    // The two arrows have a parent of their own so the view can show or hide them as one. They
    // share the bottom left corner with the wheel.
    GameObject* arrows = F::Stretched("ArrowButtons", parent);
    Pedal("LeftBtn", arrows->transform(), F::BottomLeft, Vector2(30.0f, 30.0f),
          Vector2(140.0f, 140.0f), "<", F::Blue, controls, "LeftDown", "LeftUp");
    Pedal("RightBtn", arrows->transform(), F::BottomLeft, Vector2(190.0f, 30.0f),
          Vector2(140.0f, 140.0f), ">", F::Blue, controls, "RightDown", "RightUp");
    view->ArrowButtons = arrows;

    // The wheel turns while a finger drags it sideways; letting go centres it. One picture
    // (rim, spokes, hub, top mark) keeps it round and cheap to draw. It turns about its
    // centre, so its pivot is there, 30 units in from the corner.
    constexpr float WheelSize = 240.0f;
    Button* wheel = F::TextButton("SteeringWheel", parent, F::BottomLeft, Vector2(0.0f),
                                  Vector2(WheelSize, WheelSize), "", White, view, "CentreWheel");
    // The pivot is moved first, since the position is measured to it: 30 + 240 / 2 = 150 on both
    // axes puts the centre there and leaves the wheel's near edges 30 from the sides. With the
    // position set first, changing the pivot would shift the wheel.
    RectTransform* wheelRect = RectOf(wheel);
    wheelRect->pivot = F::Center;
    wheelRect->SetAnchoredPosition(Vector2(30.0f + WheelSize * 0.5f));
    Image* rim = wheel->GetComponent<Image>();
    rim->sprite.name = "SteeringWheel";
    rim->sprite.texture = GameTextures::SteeringWheel(256);
    view->SteeringWheel = wheel->gameObject();

    level.Controlls = set;
}

}  // namespace br
