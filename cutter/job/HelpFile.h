#pragma once
// The cutter's help file, "help.chm" in the program's folder, built with the program.

#include <QString>

namespace cutter {

// The program's folder and "/help.chm", joined as they are: the file need not exist.
QString helpFilePath();

}  // namespace cutter
