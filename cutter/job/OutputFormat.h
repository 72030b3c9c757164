#pragma once
// The output formats in the order of the format options on the main window.

namespace cutter {

enum class OutputFormat : int { WAV = 0, MP3 = 1, OGG = 2, WMA = 3 };

}  // namespace cutter
