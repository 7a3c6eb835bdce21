#pragma once

// Preconditions of the engine, checked in builds without NDEBUG (Debug): a broken one names
// itself, the file and the line on standard error and stops the program there, where a
// debugger or a sanitizer shows how it came about. Other builds compile the check away, so
// the condition must have no side effects.
#ifdef NDEBUG
#define BR_ASSERT(condition, message) ((void)0)
#else
#define BR_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::br::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace br {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);

}  // namespace br
