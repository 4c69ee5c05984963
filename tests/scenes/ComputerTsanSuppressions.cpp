// The thread pool library is not built with ThreadSanitizer, so the synchronisation inside it is
// invisible to it; what it reports inside the pool (or on memory the pool hands between threads)
// is false. The computer's tests here run the pool; read by ThreadSanitizer only.
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libtbb.so.12\n"
           "race:libtbb.so.12\n"
           "deadlock:libtbb.so.12\n";
}
