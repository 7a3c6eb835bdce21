#include "platform/net/WebRequestSystem.h"

#include "platform/net/WebRequest.h"

namespace br {

void WebRequestSystem::OnFrameBegin() {
    WebRequest::PollAll();
}

}  // namespace br
