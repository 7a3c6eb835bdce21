/*
 * Stands in for a phone's native layer with a small process-wide state: an availability flag, a
 * clipboard text, the receiver's name and a count of open handles. Calls from the game open a
 * ClassHandle, stop with a logged error if the native side is switched off, and otherwise do their
 * desktop equivalent. SendToGame goes the other way, looking up an object by name and invoking one
 * of its operations. Results carry an error text, empty on success.
 */
#include "platform/sdk/WebViewActivity.h"

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Toast.h"

namespace br {
namespace {

constexpr const char* DefaultReceiver = "WebViewController";

// toastsReady is a record for callers to read; the calls in this class do not test it.
struct BridgeState {
    bool available = true;
    bool toastsReady = false;
    int openHandles = 0;
    std::string clipboard;
    std::string receiver = DefaultReceiver;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// One call's hold on the native side, released when the call ends, failed or not.
class ClassHandle {
public:
    ClassHandle() { ++State().openHandles; }
    ~ClassHandle() { --State().openHandles; }
    // A copy would be counted off twice but counted on once, so handles cannot be copied.
    ClassHandle(const ClassHandle&) = delete;
    ClassHandle& operator=(const ClassHandle&) = delete;

    // Empty when the native side answers; the reason otherwise.
    std::string Problem() const {
        return State().available ? std::string() : std::string("the native side is not there");
    }
};

WebViewActivity::Result Failed(const char* method, std::string reason) {
    // Logged before the reason is moved into the result; the other way round the log line could
    // lose it.
    Log::Errorf("--- WebViewActivity.{} failed: {}", method, reason);
    return WebViewActivity::Result{std::move(reason)};
}

// The desktop's clipboard while a window is open; the bridge's own text otherwise.
std::string PutOnClipboard(const std::string& text) {
    // SDL is asked only once its video part is running, and it returns 0 on success. A refusal
    // returns before the bridge's own text changes, so clipboard() keeps the last text that went
    // through.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
        return std::string("the clipboard refused the text: ") + SDL_GetError();
    }
    State().clipboard = text;
    return {};
}

}  // namespace

WebViewActivity::Result WebViewActivity::SetToastObj() {
    // Needs its name: an unnamed temporary would be released at the end of this line instead of at
    // the end of the call.
    const ClassHandle handle;
    if (std::string problem = handle.Problem(); !problem.empty())
        return Failed("SetToastObj", std::move(problem));
    State().toastsReady = true;
    return {};
}

WebViewActivity::Result WebViewActivity::ShowToastMessage(const std::string& text) {
    const ClassHandle handle;
    if (std::string problem = handle.Problem(); !problem.empty())
        return Failed("ShowToastMessage", std::move(problem));
    Toast::Show(text);
    return {};
}

WebViewActivity::Result WebViewActivity::FBShare(const std::string& link) {
    const ClassHandle handle;
    if (std::string problem = handle.Problem(); !problem.empty())
        return Failed("FBShare", std::move(problem));
    if (std::string problem = PutOnClipboard(link); !problem.empty())
        return Failed("FBShare", std::move(problem));
    // Reached only after the copy succeeded, so the toast never announces a link that was not
    // copied.
    Toast::Show(ShareToast);
    return {};
}

WebViewActivity::Result WebViewActivity::shareIt(int descriptionType) {
    const ClassHandle handle;
    if (std::string problem = handle.Problem(); !problem.empty())
        return Failed("shareIt", std::move(problem));
    Log::Infof("--- WebViewActivity.shareIt({})", descriptionType);
    return {};
}

// Components are tried in order and the first with an operation of this name taking exactly one
// argument gets the message; the same name with another arity is passed over. A missing object
// returns an error without a log line, while a missing operation is logged as well. The handle
// stays open while the operation runs, so a call it makes back into this class brings the count to
// 2.
WebViewActivity::Result WebViewActivity::SendToGame(const std::string& method,
                                                    const std::string& argument) {
    const ClassHandle handle;
    if (std::string problem = handle.Problem(); !problem.empty())
        return Failed("SendToGame", std::move(problem));
    GameObject* object = GameObject::FindIncludingInactive(State().receiver);
    // A run without the game's receiver (a race from the command line) is no fault.
    if (!object) return Result{"no object is named " + State().receiver};
    const OperationValue args[] = {argument};
    for (const auto& component : object->components()) {
        const OperationTable::Operation* op = component->Operations().Find(method);
        if (!op || op->arity != 1) continue;
        op->invoke(*component, args);
        // Returning at once delivers the message to one component only, and the loop does not go
        // on over a list the operation may have changed.
        return {};
    }
    return Failed("SendToGame", State().receiver + " has no operation " + method);
}

void WebViewActivity::SetGameObjectName(std::string name) {
    // Only the name is kept; the object is looked up anew at each send, so it may be created or
    // replaced later.
    State().receiver = std::move(name);
}

void WebViewActivity::SetAvailable(bool available) {
    State().available = available;
}

bool WebViewActivity::available() {
    return State().available;
}

bool WebViewActivity::toastsReady() {
    return State().toastsReady;
}

int WebViewActivity::openHandles() {
    return State().openHandles;
}

const std::string& WebViewActivity::clipboard() {
    // A reference to the live text: a later share or Reset changes it, so copy it to keep it.
    return State().clipboard;
}

// openHandles is left out on purpose of the count: each live handle still takes its own one off,
// so zeroing it during a call would leave -1.
void WebViewActivity::Reset() {
    BridgeState& state = State();
    state.available = true;
    state.toastsReady = false;
    state.clipboard.clear();
    state.receiver = DefaultReceiver;
}

}  // namespace br
