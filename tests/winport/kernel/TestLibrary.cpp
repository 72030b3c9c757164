// Exports one function for the library-loading tests.
extern "C" int winportTestAnswer() { return 42; }
