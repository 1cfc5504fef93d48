// The sanitizer build's defaults for the Java VM in these test programs;
// other builds never read them, and ASAN_OPTIONS in the environment still
// apply on top. The VM takes SIGSEGV for its own null checks and stack
// banging, so the sanitizer must leave that signal to it.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0";
}
