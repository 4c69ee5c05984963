// The thread pool library is not built with ThreadSanitizer, so its own synchronisation is
// invisible to it: races it reports inside the pool (or on memory the pool hands between
// threads) are false. Read by ThreadSanitizer only; other builds never call it.
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libtbb.so.12\n"
           "race:libtbb.so.12\n"
           "deadlock:libtbb.so.12\n";
}
