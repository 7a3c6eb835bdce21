/*
 * Samples the bus's pose against the run clock and, at the finish, turns the run into a time and
 * possibly a saved ghost. Start sets the clock, the level and the bus number; LateUpdate then
 * feeds TakeSample until the finish or the level's end. CompleteRun reads the same clock, fills
 * finish_, which also stops the sampling, and saves the samples only for a new best. BusPose
 * supplies the poses to both, and without a bus no pose is taken.
 */
#include "race/BestRunRecorder.h"

#include <cmath>
#include <string>

#include "menu/GhostSetting.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "race/GhostCar.h"
#include "race/GhostFile.h"
#include "race/IngameManager.h"
#include "race/UIManager.h"
#include "state/BestTimes.h"

namespace br {
namespace {

// The player's bus and its pose now; false while there is no bus.
bool BusPose(GhostPose& pose) {
    const IngameManager* level = IngameManager::Obj.Get();
    const GameObject* bus = level ? level->_player.Get() : nullptr;
    if (!bus) return false;
    pose.position = bus->transform()->position();
    pose.rotation = bus->transform()->rotation();
    pose.steer = 0.0f;
    if (const auto* vehicle = bus->GetComponent<VehicleController>()) {
        if (const WheelCollider* wheel = vehicle->FrontLeftWheel.Get())
            pose.steer = wheel->steerAngle;
    }
    return true;
}

}  // namespace

void BestRunRecorder::Reflect(FieldVisitor& v) {
    v.Visit("Ghost", Ghost);
}

void BestRunRecorder::Awake() {
    Obj = this;
}

void BestRunRecorder::Start() {
    startTime_ = Time::timeAsDouble();
    // Only a single-player level has a best time; the race against the opponent has none.
    recordingRun_ = Menu::isSinglePlayer;
    // The level is copied here once, and the ghost lookup, the best time and the saved file all
    // use this copy, so it must be set before ShowStoredGhost.
    recording_ = GhostRecording{};
    recording_.level = LevelSelectionPage::CurrentLevel;
    recording_.bus = UpgradePage::CurrentBusNo;
    if (recordingRun_) ShowStoredGhost();
}

void BestRunRecorder::ShowStoredGhost() {
    if (!Ghost || !GhostFile::Enabled() || !GhostSetting::IsOn()) return;
    const std::filesystem::path file = GhostFile::PathFor(recording_.level);
    GhostFile::Loaded loaded = GhostFile::Load(file, recording_.level);
    // An error text means the file was refused. No error and no recording means there is nothing
    // to play, which passes silently.
    if (!loaded.error.empty()) {
        Log::Errorf("-- ghost {} refused: {}", file.string(), loaded.error);
        return;
    }
    if (loaded.recording) Ghost->Play(std::move(*loaded.recording));
}

double BestRunRecorder::RunTime() const {
    return Time::timeAsDouble() - startTime_;
}

void BestRunRecorder::LateUpdate() {
    if (!recordingRun_ || finish_) return;
    if (const UIManager* pages = UIManager::Obj.Get(); pages && pages->LevelOver()) return;
    TakeSample();
}

void BestRunRecorder::TakeSample() {
    GhostPose pose;
    if (!BusPose(pose)) return;
    const double now = RunTime();
    const double step = 1.0 / static_cast<double>(recording_.sampleRate);
    // Each sample sits on its own instant k / 20 s, placed between the frames around it.
    while (recording_.samples.size() < GhostRecording::MaxSamples) {
        // At 20 samples a second, sample 1 is due at 0.05 s. Frames at 0.04 and 0.06 s give t =
        // 0.5, a pose halfway between them. One slow frame can fill several slots, and a first
        // frame at 0.12 s puts its own pose in slots 0, 1 and 2.
        const double due = static_cast<double>(recording_.samples.size()) * step;
        if (due > now) break;
        if (!hasLast_ || now <= lastTime_) {
            recording_.samples.push_back(pose);
        } else {
            const auto t =
                static_cast<float>(std::clamp((due - lastTime_) / (now - lastTime_), 0.0, 1.0));
            recording_.samples.push_back(GhostPose::Between(lastPose_, pose, t));
        }
    }
    // Stored after the loop, because Between still needs the earlier frame's pose and time.
    lastPose_ = pose;
    lastTime_ = now;
    hasLast_ = true;
}

BestRunRecorder::Finish BestRunRecorder::CompleteRun() {
    if (finish_) return *finish_;
    Finish finish;
    finish.hundredths = BestTimes::ToHundredths(RunTime());
    // Read before the offer, so it is the best from before this run whatever the offer stores.
    finish.previousBest = BestTimes::Get(recording_.level);
    finish.newBest = recordingRun_ && BestTimes::Offer(recording_.level, finish.hundredths);
    finish_ = finish;
    if (!finish.newBest || !GhostFile::Enabled() || recording_.samples.empty()) return finish;

    // The run ends at the finish line: its pose there closes the recording.
    GhostPose pose;
    if (BusPose(pose) && recording_.samples.size() < GhostRecording::MaxSamples)
        recording_.samples.push_back(pose);
    const std::filesystem::path file = GhostFile::PathFor(recording_.level);
    std::string error;
    if (!GhostFile::Save(file, recording_, error)) Log::Errorf("-- ghost not saved: {}", error);
    return finish;
}

}  // namespace br
