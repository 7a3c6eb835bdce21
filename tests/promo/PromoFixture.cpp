/*
 * Puts the engine, preferences and sandboxed services into a known state before each promotion
 * test, and offers helpers that act like a player and read back the result. Observers append
 * toasts, links and log lines to the fixture's lists, which tests compare directly. SetUp
 * registers the scenes but builds nothing; StartAdLayer or OpenMenu must run before ads is used.
 * Actions take effect through stepped frames, so the helpers that press something also step.
 */
#include "PromoFixture.h"

#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "content/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/OfflineMode.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "scenes/AdLayerBuilder.h"
#include "scenes/GameScenes.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

using namespace br;

// Runs once per suite, so the tests in it share the loaded sounds.
void PromoFixture::SetUpTestSuite() {
    SoundBank::Load();
}

void PromoFixture::SetUp() {
    GameTest::SetUp();
    toasts.clear();
    links.clear();
    log.clear();
    ads = nullptr;
    // Clears registrations left by an earlier test; RegisterAll at the end of SetUp puts the
    // game's scenes back.
    Engine::Get().UnregisterAllScenes();
    OfflineMode::Set(false);
    Application::SetIdentifier("com.example.busrace");
    AdSandboxSettings::ResetLaunch();
    // A fixed seed makes random choices repeat from run to run.
    Random::InitState(13);
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    LinkLauncher::SetLaunching(false);
    // This and the two observers below capture the fixture itself, which is why TearDown has to
    // remove them before the object goes away.
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Toast::SetObserver([this](const std::string& text) { toasts.push_back(text); });
    LinkLauncher::SetObserver([this](const std::string& link) { links.push_back(link); });
    GameScenes::RegisterAll();
}

void PromoFixture::TearDown() {
    // The base goes first, while the observers are still attached, so lines logged during its
    // teardown still reach a living list.
    GameTest::TearDown();
    Log::SetSink(nullptr);
    Toast::SetObserver(nullptr);
    LinkLauncher::SetObserver(nullptr);
}

void PromoFixture::StartAdLayer() {
    AdLayerBuilder::BuildWithoutStartup();
    ads = AdManager::instance.Get();
    Step();
}

void PromoFixture::OpenMenu() {
    StartAdLayer();
    Engine::Get().LoadSceneNow(SceneNames::Menu);
    Step(2);
}

void PromoFixture::Step(int frames) {
    runner.Step(frames);
}

void PromoFixture::StepSeconds(float seconds) {
    runner.StepSeconds(seconds);
}

// Takes two frames in total: one that sees the key down and one that sees it released, so the next
// Tap of the same key counts as a new press.
void PromoFixture::Tap(KeyCode key) {
    script.PressKey(key);
    Step();
    script.ReleaseKey(key);
    Step();
}

// A failed ASSERT returns from this helper alone; the test goes on and its later checks run
// without the click.
void PromoFixture::Click(std::string_view name) {
    GameObject* object = Active(name);
    ASSERT_NE(object, nullptr) << "no active button \"" << name << "\"";
    auto* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << object->Path();
    ASSERT_TRUE(button->Press()) << object->Path() << " cannot be pressed";
    Step();
}

GameObject* PromoFixture::Active(std::string_view name) {
    GameObject* found = nullptr;
    // The callback's result tells the walk whether to go on, so it ends at the first match. With
    // two active objects of one name, the one visited first is used.
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

// A null page counts as closed, so callers can pass an instance that may not exist.
bool PromoFixture::IsOpen(const Component* page) {
    return page && page->gameObject()->activeInHierarchy();
}

int PromoFixture::Coins() {
    return StoreManager::GET_COINS();
}

std::string PromoFixture::CoinsAnnounced() {
    const CoinsAddedPopUp* popUp = CoinsAddedPopUp::instance.Get();
    if (!IsOpen(popUp)) return {};
    return popUp->RewardDesc->text + " " + popUp->Desc->text;
}

int PromoFixture::LogCount(std::string_view fragment) const {
    int count = 0;
    // Adds 1 for each line that contains the fragment, so a line holding it twice still counts
    // once.
    for (const std::string& line : log) count += line.find(fragment) != std::string::npos;
    return count;
}
