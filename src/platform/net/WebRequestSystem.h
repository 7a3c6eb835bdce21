#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Routine.h"

namespace br {

class WebRequest;

// Drives the web requests in flight once a frame, before anything else runs, so routines that
// wait for a request see its result in the same frame.
class WebRequestSystem final : public EngineSystem {
public:
    void OnFrameBegin() override;
};

// Waits in a routine until the request is done (succeeded or failed): `co_await
// WaitForRequest(request)`. The request must outlive the wait, as a local of the routine does.
WaitUntil WaitForRequest(const WebRequest& request);

}  // namespace br
