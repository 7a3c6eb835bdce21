/*
 * Keeps one process-wide log of network calls, bounded in length, and passes each new call to an
 * optional observer as it is recorded.
 */
#include "platform/sdk/AdNetworkCalls.h"

namespace br {
namespace {

constexpr std::size_t MaxKept = 10000;

struct State {
    std::vector<AdNetworkCalls::Call> calls;
    std::function<void(const AdNetworkCalls::Call&)> observer;
};

State& Calls() {
    static State state;
    return state;
}

}  // namespace

void AdNetworkCalls::Record(int network, std::string_view op, std::string_view placement) {
    State& state = Calls();
    Call call{network, std::string(op), std::string(placement)};
    // The observer runs before the call is stored, so All() does not contain it yet.
    if (state.observer) state.observer(call);
    // With 10000 calls kept, the oldest goes first and the count returns to 10000.
    if (state.calls.size() >= MaxKept) state.calls.erase(state.calls.begin());
    state.calls.push_back(std::move(call));
}

const std::vector<AdNetworkCalls::Call>& AdNetworkCalls::All() {
    return Calls().calls;
}

void AdNetworkCalls::Clear() {
    Calls().calls.clear();
}

void AdNetworkCalls::SetObserver(std::function<void(const Call&)> observer) {
    Calls().observer = std::move(observer);
}

}  // namespace br
