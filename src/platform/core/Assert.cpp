#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace br {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Straight to standard error: a log sink set by a test must not swallow it.
    std::fprintf(stderr, "%s:%d: precondition failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace br
