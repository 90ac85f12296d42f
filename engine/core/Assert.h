#pragma once
// Programmer errors (a broken invariant the code cannot recover from) stop a debug or
// sanitizer build at once, saying where and what; a release build compiles them out. Never
// for outside input: the save file, design data and command line get their own clear errors.

#if !defined(NDEBUG) || defined(BEAMCALLER_ASSERTS)
#define BC_ASSERT(cond, message) \
    ((cond) ? static_cast<void>(0) : ::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__))
#else
// Not evaluated, still compiled, so a release build keeps the names it mentions in use.
#define BC_ASSERT(cond, message) static_cast<void>(sizeof(static_cast<bool>(cond)))
#endif

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail
