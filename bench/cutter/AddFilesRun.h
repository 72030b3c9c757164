#pragma once
// The job list's "Add Files ..." as the main window runs it, on Qt's offscreen platform, its open
// dialog answered from a file (WINPORT_DIALOG_ANSWERS).

#include <optional>

namespace bench {

struct AddedRows {
  double seconds = 0;           // from the click to the list painted
  double processorSeconds = 0;  // of this process over that time
  int rows = 0;
  int rowsWithDuration = 0;  // rows whose duration column holds expectedMilliseconds
};

// Runs one Add Files with the engine of $windir; nullopt when the engine cannot be created.
std::optional<AddedRows> runAddFiles(int argc, char** argv, const char* answersFile,
                                     int expectedMilliseconds);

}  // namespace bench
