// Leaks this test program does not own: fontconfig keeps its caches for the life of the process
// once the progress window has laid out a text. Compiled in, so they hold however it is started.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
