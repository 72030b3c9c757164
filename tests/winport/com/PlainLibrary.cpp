// A loadable library that serves no class: it has no DllGetClassObject.
extern "C" int winportPlainLibrary() { return 0; }
