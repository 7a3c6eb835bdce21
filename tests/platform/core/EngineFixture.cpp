/*
 * Backs the engine tests with a clean engine before each test and a journal that recorders share.
 */
#include "EngineFixture.h"

std::vector<std::string> Recorder::journal;

void EngineFixture::SetUp() {
    EngineTest::SetUp();
    br::Engine::Get().UnregisterAllScenes();
    // The journal is static, so entries from an earlier test would otherwise show up here.
    Recorder::journal.clear();
}

void Recorder::Reflect(br::FieldVisitor& v) {
    v.Visit("label", label);
    v.Visit("target", target);
    v.Visit("peer", peer);
    v.Visit("targets", targets);
}

const br::OperationTable& Recorder::Operations() const {
    static const br::OperationTable table =
        br::OperationTable::Of<Recorder>({{"Tick", &Recorder::Tick}, {"Mark", &Recorder::Mark}});
    return table;
}

std::vector<std::string> JournalOf(const std::string& hook) {
    std::vector<std::string> out;
    for (const std::string& entry : Recorder::journal) {
        // The leading dot makes the whole hook name match: "Start" finds "a.Start" but would not
        // find "a.Restart".
        if (entry.size() > hook.size() && entry.ends_with("." + hook)) out.push_back(entry);
    }
    return out;
}
