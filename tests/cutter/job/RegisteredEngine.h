#pragma once
// The real engine for the cutter's tests: its libraries registered in the test program's own
// Windows folder, and engine objects made from them as the main window makes them at start-up.

#include "cutter/job/EngineObjects.h"

namespace cutter::test {

// Registers enginefile.dll, enginereal.dll and engineinfo.dll, once per test program; false when
// a registration failed.
bool registerEngine();

// Reader and writer created through the registry, with WMA enabled on both.
bool startEngine(EngineObjects& engine);

}  // namespace cutter::test
