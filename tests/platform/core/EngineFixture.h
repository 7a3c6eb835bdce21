#pragma once

#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// A fresh engine for every test with no scenes registered, stepped at 60 frames a second.
class EngineFixture : public EngineTest {
protected:
    void SetUp() override;
};

// Writes every lifecycle call into a shared journal as "name.Hook".
class Recorder : public br::Component {
    BR_COMPONENT(Recorder)

public:
    static std::vector<std::string> journal;
    std::string label = "r";
    int updates = 0;
    int ticks = 0;
    br::Ref<br::GameObject> target;
    br::Ref<Recorder> peer;
    std::vector<br::Ref<br::GameObject>> targets;

    void Reflect(br::FieldVisitor& v) override;
    const br::OperationTable& Operations() const override;

    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        journal.push_back(label + ".Update");
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    void Tick() { ++ticks; }
    void Mark() { journal.push_back(label + ".Mark"); }
};

// Only the entries of one kind of hook, in order.
std::vector<std::string> JournalOf(const std::string& hook);
