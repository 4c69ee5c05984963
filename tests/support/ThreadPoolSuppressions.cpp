// Sanitizer suppressions for the thread pool library (oneTBB), linked into every test program that
// runs the computer opponent. Each sanitizer reads only its own function; other builds never call them.

// The library is not built with ThreadSanitizer, so its own synchronisation is invisible to it:
// races it reports inside the pool (or on memory the pool hands between threads) are false.
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libtbb.so.12\n"
           "race:libtbb.so.12\n"
           "deadlock:libtbb.so.12\n";
}

// Removing a scheduler observer while a pool worker still holds its proxy leaves the proxy for that
// worker to free when it leaves the arena; a process that exits first never sees it freed.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:tbb::detail::r1::observe\n";
}
