// cpp-httplib comes from Debian as a shared library built without ThreadSanitizer, so the
// synchronisation inside it is invisible to TSan and its workers' hand-offs read as races.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n";
}
#endif
