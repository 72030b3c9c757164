// Sanitizer settings compiled into every test program, so they hold however a test is started
// (through CTest, by hand, or under a debugger). In a build without sanitizers nothing reads them.

// Leaks a test program does not own: fontconfig keeps its caches for the life of the process once
// a window has laid out a text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// intercept_tls_get_addr=0: the sanitizer runtime of GCC 13 and older takes a dynamic TLS block
// whose address lies 16 bytes past a page boundary for the layout of glibc before 2.25, and reads
// the allocator's chunk header in front of it as the block's start and size. The leak checker's
// exit scan then walks that made-up range and dies ("Tracer caught signal 11"), in any program
// whose dlopened libraries (the engine's, with their own thread-local storage) happen to get such
// an address. Since glibc 2.25 those blocks come from malloc and are reached through the thread's
// vector of TLS blocks, so the leak checker still scans them as ordinary heap.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:strict_string_checks=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
