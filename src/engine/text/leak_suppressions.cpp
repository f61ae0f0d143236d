// Fontconfig links its patterns by offsets, which the leak checker cannot follow: its caches only look lost.
// They are weak because every library that uses the engine gets a copy.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" [[gnu::weak]] const char* __lsan_default_options() { return "print_suppressions=0"; }
