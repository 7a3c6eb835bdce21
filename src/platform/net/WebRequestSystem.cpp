/*
 * Polls web requests at frame start and wraps IsDone() as a condition routines can await.
 */
#include "platform/net/WebRequestSystem.h"

#include "platform/net/WebRequest.h"

namespace br {

void WebRequestSystem::OnFrameBegin() {
    WebRequest::PollAll();
}

WaitUntil WaitForRequest(const WebRequest& request) {
    return WaitUntil{[&request] { return request.IsDone(); }};
}

}  // namespace br
