/*
 * Flushes changed prefs at frame end; values from a failed commit stay pending and go again next
 * frame.
 */
#include "platform/prefs/PrefsCommitSystem.h"

#include "platform/prefs/PrefsStore.h"

namespace br {

void PrefsCommitSystem::OnFrameEnd() {
    PrefsStore::CommitPending();
}

}  // namespace br
