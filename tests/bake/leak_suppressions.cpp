// Fontconfig links its tables by offsets, which LeakSanitizer cannot follow, so it takes them for lost.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
