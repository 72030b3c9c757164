// Sanitizer settings compiled into every test program, so they hold however a test is started
// (through CTest, by hand, or under a debugger). In a build without sanitizers nothing reads them.

// Leaks a test program does not own: fontconfig keeps its caches for the life of the process once
// a window has laid out a text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" const char* __asan_default_options() { return "detect_leaks=1:strict_string_checks=1"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
