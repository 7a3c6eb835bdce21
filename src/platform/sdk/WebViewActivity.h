#pragma once

#include <string>

namespace br {

// The native side of the app, on a desktop: the static methods the game calls on the phone's
// web-view activity, done with what a desktop has. Toasts go to the toast layer; a share copies
// the link to the clipboard (SDL's while a window is open, the bridge's own otherwise) and
// says so in a toast; the native side's own calls into the game (quit when the window is closed)
// go to the game's object by name. Every call opens a handle to the native side and releases it
// however the call ends; a failure comes back to the caller as a message.
class WebViewActivity {
public:
    struct Result {
        // Why the call failed; empty when it went through.
        std::string error;

        explicit operator bool() const { return error.empty(); }
    };

    static constexpr const char* ShareToast = "Share link copied to the clipboard";

    // Readies the native side for toasts.
    static Result SetToastObj();
    // A short toast with exactly this text.
    static Result ShowToastMessage(const std::string& text);
    // Offers the link for sharing.
    static Result FBShare(const std::string& link);
    // Hands the sharing description code over; a desktop has nothing to do with it.
    static Result shareIt(int descriptionType);

    // The native side's calls into the game: the operation `method` with one text argument,
    // on the object named by SetGameObjectName ("WebViewController" at launch), as a phone's
    // native side sends its messages. Fails when no such object or operation is there.
    static Result SendToGame(const std::string& method, const std::string& argument);
    static void SetGameObjectName(std::string name);

    // Whether the native side is there (true at launch). Without it every call fails, as the
    // game's calls do on a build that lacks the native layer.
    static void SetAvailable(bool available);
    static bool available();
    // SetToastObj has been called since launch.
    static bool toastsReady();
    // Handles open right now: zero between calls.
    static int openHandles();
    // The text last put on the clipboard by a share.
    static const std::string& clipboard();
    // Back as at launch: available, toasts not readied, clipboard empty, the receiver's
    // name "WebViewController".
    static void Reset();

    WebViewActivity() = delete;
};

}  // namespace br
